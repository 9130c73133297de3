#include "drive/driven_application.h"

#include "platform/scene/random.h"

namespace VRK::Drive {

DrivenApplication::DrivenApplication(const LocalServer& server, ApplicationOptions options,
                                     const std::function<void(Runtime&)>& prepare) {
    const TemporaryFolder folder;
    server.WriteSettings(folder / "settings.yaml");
    options.settingsFiles.insert(options.settingsFiles.begin(), folder / "settings.yaml");
    if (options.display == ApplicationOptions::Display::Window)
        options.display = ApplicationOptions::Display::Offscreen;

    _runtime.Provide<IClock, VirtualClock>();
    Random::Seed(1); // So that a run can be repeated.
    if (prepare) prepare(_runtime);
    _application.emplace(_runtime, options);
    _driver.emplace(_runtime);
    _driver->RunFrames();
}

} // namespace VRK::Drive

/*
 * Starts the application with settings for a given server, together with a driver to work it, and
 * adds two form helpers made of the driver's steps. Services go into the runtime first, then the
 * application is built on it, then the driver.
 */
#include "drive/driven_application.h"

#include <utility>

#include "platform/scene/random.h"

namespace VRK::Drive {

DrivenApplication::DrivenApplication(const LocalServer& server, ApplicationOptions options,
                                     const std::function<void(Runtime&)>& prepare, bool keepsWindow) {
    const TemporaryFolder folder;
    server.WriteSettings(folder / "settings.yaml");
    // At the front, so that the files the options name come after it.
    options.settingsFiles.insert(options.settingsFiles.begin(), folder / "settings.yaml");
    if (options.display == ApplicationOptions::Display::Window && !keepsWindow)
        options.display = ApplicationOptions::Display::Offscreen;

    // The driver looks up the clock as it is built, and steps it only if it is virtual.
    _runtime.Provide<IClock, VirtualClock>();
    Random::Seed(1); // So that a run can be repeated.
    if (prepare) prepare(_runtime);
    _application.emplace(_runtime, options);
    _driver.emplace(_runtime);
    _driver->RunFrames();
}

void FillInLogin(Driver& user, const std::string& name, const std::string& password) {
    if (!user.IsVisible("input_Login")) user.Click("Button_Varnek");
    for (const auto& [field, text] : {std::pair{"input_Login", name}, {"input_Password", password}}) {
        user.Click(field);
        // Selects what the field holds, so that typing replaces it.
        user.Press("Ctrl+A");
        user.Type(text);
    }
}

void SubmitSearch(Driver& user, const std::string& words) {
    if (user.IsVisible("OpenSearch")) user.Click("OpenSearch");
    user.Click("SearchInputField");
    user.Press("Ctrl+A");
    user.Type(words);
    user.Press("Return");
}

} // namespace VRK::Drive

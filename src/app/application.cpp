/*
 * Brings the application up on a given runtime and takes it down again. The settings are read
 * first, because the location and the camera depend on them. Then the helpers hand the runtime its
 * sensors, device, camera and screen, and only after that are the scenes defined and the main one
 * loaded. The container of that scene is kept and serves later lookups.
 */
#include "app/application.h"

#include "app/application_settings_installer.h"
#include "app/scenes.h"
#include "core/constants/scene_constants.h"
#include "core/services/device_info.h"
#include "platform/base/crash_reporter.h"
#include "platform/device/device_services.h"
#include "platform/device/sensors.h"
#include "platform/device/user_folders.h"
#include "platform/input/input.h"
#include "platform/render/rendering.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/templates/templates.h"
#include "platform/vision/device_camera.h"

namespace VRK {

namespace {

using Display = ApplicationOptions::Display;

constexpr Vector2Int PcScreenSize{1280, 800};
constexpr Vector2Int PhoneScreenSize{405, 720};

void ProvideDevice(Runtime& runtime, const ApplicationOptions& options) {
    const bool hasWindow = options.display == Display::Window;
    // With neither a window nor a named folder, the choice of `UserFolders` is left to the
    // runtime.
    if (hasWindow || !options.dataFolder.empty()) runtime.Provide<UserFolders>(options.dataFolder);
    // Must follow the line above, as the reporter is given the path of the data folder.
    runtime.Provide<CrashReporter>(runtime.Get<UserFolders>().Data());
    runtime.Provide<Device>(options.device);
    if (hasWindow) {
        ProvideDesktopDevice(runtime);
    } else {
        ProvideSimulatedDevice(runtime);
    }
}

/// Without a window, only a camera that the settings name is used.
void ProvideCamera(Runtime& runtime, const ApplicationOptions& options, const CameraSettings& camera) {
    // A source named in the settings wins even when there is a window. An empty one means the
    // system's cameras with a window, and is passed on empty without one.
    const bool usesOwn = camera.Source.empty() && options.display == Display::Window;
    runtime.Provide<DeviceCamera>(usesOwn ? DeviceCamera::SystemDevices : camera.Source);
}

/// A desktop has no position of its own: it stands where the settings put it.
void ProvideSensors(Runtime& runtime, const LocationSettings& location) {
    std::optional<GeoPosition> position;
    // Both at 0 means that no position is set. One value is enough to set it: latitude 0 and
    // longitude 30 give a place on the equator.
    if (location.Latitude != 0 || location.Longitude != 0)
        position = GeoPosition{location.Latitude, location.Longitude};
    // Leaves a location service alone that the runtime was given earlier, so the settings then
    // have no effect on it.
    if (!runtime.Find<ILocationService>()) runtime.Provide<ILocationService, DesktopLocationService>(position);
}

void OpenScreen(Runtime& runtime, const ApplicationOptions& options) {
    const Vector2Int size = options.size.value_or(DeviceInfo::IsPCInterface() ? PcScreenSize : PhoneScreenSize);
    // Without a display, the runtime's own screen is only resized; the other two modes provide a
    // new one.
    if (options.display == Display::None) {
        runtime.Get<Screen>().Resize(size);
    } else {
        const bool isOffscreen = options.display == Display::Offscreen;
        runtime.Provide<Screen>(ScreenOptions{.title = ProductName, .size = size, .isOffscreen = isOffscreen});
    }
    // The result is dropped: the call is made for what fetching the service sets off, and follows
    // the setup of the screen.
    runtime.Get<Rendering>();

    Input& input = runtime.Get<Input>();
    if (options.display == Display::Window) input.SetSource(MakeWindowInputSource());
    input.SetMouseActsAsFinger(DeviceInfo::IsMobile());
}

} // namespace

Application::Application(Runtime& runtime, const ApplicationOptions& options) : _runtime(runtime) {
    const auto settings = ApplicationSettingsInstaller::Load(options.settingsFiles);
    ProvideSensors(runtime, settings.Location);
    ProvideDevice(runtime, options);
    ProvideCamera(runtime, options, settings.Camera);
    OpenScreen(runtime, options);
    runtime.Provide<Templates>(ResourceFolder(), DeviceInfo::IsPCInterface() ? "pc" : "phone");

    World& world = runtime.Get<World>();
    DefineScenes(world, settings);
    // The scene is loaded within this call, so `Get` and `Signals` can be used as soon as the
    // constructor returns.
    _container = world.LoadSceneNow(SceneNameConstants::Main)->Resolver().As<Container>();
}

Application::~Application() {
    // Quitting comes before the unloading, so that whatever reacts to it still has its scenes.
    _runtime.Quit();

    const World& world = _runtime.Get<World>();
    // Walks its own copy of the list from the back, so unloading cannot disturb the iteration. A
    // reference may have become empty in the meantime, hence the test. The persistent scene is
    // left to the world.
    for (std::vector<Ref<Scene>> scenes = world.Scenes(); !scenes.empty(); scenes.pop_back()) {
        const Ref<Scene>& scene = scenes.back();
        if (scene && scene.Get() != &world.PersistentScene()) scene->UnloadImmediately();
    }
}

} // namespace VRK

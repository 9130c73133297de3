/*
 * Puts the platform's services and the application's own into the main container. The platform's
 * objects exist already and are only handed over, while the container makes the others. It is the
 * first of the features to be installed, so these services are initialized before what the other
 * features bind and disposed of after it.
 */
#include "app/console/debug_log_console_service.h"
#include "app/features/features.h"
#include "content/cache/disk_cache.h"
#include "content/popups/notifier.h"
#include "content/server/api_client.h"
#include "content/server/federated_sign_in.h"
#include "content/server/server_service.h"
#include "core/screens/window_service.h"
#include "core/services/async_processor_service.h"
#include "platform/audio/microphone.h"
#include "platform/console/developer_console.h"
#include "platform/device/browser.h"
#include "platform/device/device.h"
#include "platform/device/gallery.h"
#include "platform/device/keyring.h"
#include "platform/device/preferences.h"
#include "platform/device/sensors.h"
#include "platform/device/user_folders.h"
#include "platform/input/input.h"
#include "platform/net/http_client.h"
#include "platform/render/screen.h"
#include "platform/scene/world.h"
#include "platform/templates/templates.h"
#include "platform/vision/device_camera.h"

namespace VRK::Core {

namespace {

// Folds over the list with the comma operator, so the services are looked up and bound from left
// to right. Each must exist already when this is called.
template <class... Classes>
void BindPlatform(Container& container) {
    (container.BindExisting(Service<Classes>()), ...);
}

} // namespace

void InstallServices(GameInstaller& app) {
    Container& container = app.Bindings;
    container.BindExisting(Runtime::Current());
    BindPlatform<World, Templates, Screen, Input, HttpClient, DeveloperConsole>(container);
    BindPlatform<Device, UserFolders, Preferences, IKeyring, IBrowser, IGallery, IMicrophones, DeviceCamera>(container);
    BindPlatform<ILocationService, IGyroscope>(container);

    app.Bind<Notifier, ApiClient, FederatedSignIn, ServerService>();
    // Can be asked for only as ICacheService, not by its class.
    container.Bind<CacheService>().OnlyAs<ICacheService>().NonLazy();
    container.Bind<WindowService>().As<IWindowService>().NonLazy();
    container.Bind<DebugLogConsoleService>().NonLazy();
    container.BindNewComponent<AsyncProcessorService>().NonLazy();
}

} // namespace VRK::Core

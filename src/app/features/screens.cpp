#include "app/features/features.h"
#include "core/screens/screen_commands.h"
#include "core/signals/application_signals.h"

namespace VRK::Core {

void InstallScreens(GameInstaller& app) {
    app.Declare<CreateScreensSignal, SplashScreenRequiredTimeEndedViewSignal, CloseAppClickViewSignal,
                OnLoginActivatedViewSignal, OnLoginDeactivatedViewSignal, OnHomeActivatedViewSignal,
                OnHomeDeactivatedViewSignal, AddObjectToMemoryManagerSignal>();

    app.On<ReloadSceneCommandSignal>();
    app.On<RegisterScreenCommandSignal, RegisterScreenCommand>();
    app.On<OpenUrlCommandSignal>();
    app.On<ShowDebugLogCommandSignal>();
    app.On<SendCrashAnalyticsCommandSignal>();
    app.On<ShowLoginScreenCommandSignal, ShowLoginScreenCommand>();
    app.On<ShowHomeScreenCommandSignal, ShowHomeScreenCommand>();
    app.On<CloseAppCommandSignal>();
    app.On<ShowModuleScreenCommandSignal, ShowContent3DModelScreenCommand>();
}

} // namespace VRK::Core

/*
 * Binds the splash screen and ties the signals for switching screens, and for the application as a
 * whole, to their commands. Showing the login or the home screen runs a chain, so further steps of
 * preparation belong in those lists. The signals declared without commands carry events to
 * subscribers.
 */
#include "app/features/features.h"
#include "content/application_commands.h"
#include "content/cache/cache_commands.h"
#include "content/launch/module_commands.h"
#include "content/localization/language_commands.h"
#include "content/signin/sign_in_commands.h"
#include "core/screens/screen_commands.h"
#include "core/signals/application_signals.h"
#include "ui/accessibility/setting_commands.h"
#include "ui/login/splash_screen.h"

namespace VRK::Core {

void InstallScreens(GameInstaller& app) {
    app.Bindings.BindFromScene<SplashScreenView>();
    app.Bind<SplashScreenMediator>();

    app.Declare<CreateScreensSignal, SplashScreenRequiredTimeEndedViewSignal, CloseAppClickViewSignal,
                OnLoginActivatedViewSignal, OnLoginDeactivatedViewSignal, OnHomeActivatedViewSignal,
                AddObjectToMemoryManagerSignal>();
    // May be fired while nobody listens.
    app.Bindings.Declare<OnHomeDeactivatedViewSignal>(SignalBus::Subscribers::Optional);

    app.On<ReloadSceneCommandSignal, ReloadSceneCommand>();
    app.On<RegisterScreenCommandSignal, RegisterScreenCommand>();
    app.On<OpenUrlCommandSignal, OpenUrlCommand>();
    app.On<ShowDebugLogCommandSignal, ShowDebugLogCommand>();
    app.On<SendCrashAnalyticsCommandSignal, SendCrashAnalyticsCommand>();
    // Commands run from left to right: the login screen comes first, then the remembered user and
    // the chosen language, then the clearing of partly downloaded assets, and the two
    // accessibility settings last.
    app.On<ShowLoginScreenCommandSignal, ShowLoginScreenCommand, SetUserInfoIfRememberedCommand,
           SetChosenLanguageCommand, DeleteNotFullyDownloadedAssetsFromCacheCommand,
           AccessibilityGrayscaleApplySettingCommand, AccessibilityFontSizeApplySettingCommand>();
    app.On<ShowHomeScreenCommandSignal, ShowHomeScreenCommand, ChangeVideoAssetsExtensionsCommand>();
    app.On<CloseAppCommandSignal, CloseAppCommand>();
    app.On<ShowModuleScreenCommandSignal, ShowContent3DModelScreenCommand>();
}

} // namespace VRK::Core

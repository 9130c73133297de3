/*
 * Binds the login screen, its model and its mediator, and ties the steps of signing in and out to
 * commands. A successful login fetches the content and the metadata and remembers the user.
 * Signing out clears up in one chain that ends at the login screen.
 */
#include "app/features/features.h"
#include "content/catalogue/catalogue_commands.h"
#include "content/downloads/download_commands.h"
#include "content/signin/sign_in_commands.h"
#include "content/signin/term_commands.h"
#include "content/signin/user_login_model.h"
#include "core/screens/screen_commands.h"
#include "core/signals/sign_in_signals.h"
#include "home/grid/grid_commands.h"
#include "home/menus/left_menu_commands.h"
#include "ui/login/login_view_mediator.h"

namespace VRK::Core {

void InstallSignIn(GameInstaller& app) {
    app.BindScreen<LoginViewBase>(app.Either(app.Screens.LoginScreenPC, app.Screens.LoginScreenMobile));
    app.Bind<UserLoginModel, LoginViewMediator>();

    app.Declare<LoginStateSignal, LoginClickViewSignal, ChangePasswordClickViewSignal, SignOutClickViewSignal>();

    app.On<LoginClickCommandSignal, LoginClickCommand>();
    app.On<GetTermTextCommandSignal, GetTermTextCommand>();
    app.On<OpenTermCommandSignal, OpenTermCommand>();
    app.On<ValidateTermCommandSignal, ValidateTermCommand>();
    app.On<AcceptTermCommandSignal, AcceptTermCommand>();
    app.On<LoginFeideClickCommandSignal, LoginFeideClickCommand>();
    app.On<CreateUserLoginModelSignal, CreateUserLoginModelCommand>();
    app.On<OnLoginSuccessCommandSignal, GetContentCommand, GetMetaDataCommand, RememberUserCommand>();
    app.On<SignInEndedSignal, EndSignInCommand>();
    app.On<ResumeSignInCommandSignal, ResumeSignInCommand>();
    // Adds a command to the signal without declaring it, which the next line does for both
    // interfaces.
    if (app.IsPC) app.Bindings.BindCommands<SignOutClickCommandSignal, ClearLeftMenuCommand>();
    // Downloads are cancelled before the models and the content are cleared, and the login screen
    // comes last, once the rest has been dealt with.
    app.On<SignOutClickCommandSignal, CancelAllDownloadsCommand, ClearModelsCommand, ClearAllContentCommand,
           ResetPopupOverlayCommand, HideCategoryWithHeaderCommand, RememberUserCommand, ShowLoginScreenCommand>();
}

} // namespace VRK::Core

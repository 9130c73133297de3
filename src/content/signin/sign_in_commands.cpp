/*
 * Carries a sign-in from the click to the filled login model, and keeps or forgets the remembered
 * user. The click commands start the request and show the authenticating state; the reply comes
 * back later as a signal, from which the model is updated. When a sign-in ends under the user, one
 * command notes the window to return to and another brings it back.
 */
#include "content/signin/sign_in_commands.h"

#include "content/popups/failure_keys.h"
#include "content/server/records/sign_in.h"
#include "content/server/reply.h"
#include "core/constants/preference_constants.h"
#include "platform/di/signal_bus.h"
#include "platform/scene/world.h"
#include "platform/text/unicode.h"

namespace VRK::Commands {

// The model gets the name, password and choice before the server has judged them.
// `RememberUserCommand` later reads them from there.
void LoginClickCommand::Execute(const LoginClickCommandSignal& signal) {
    _server.GetLogin(signal.UserName, signal.UserPassword);
    _login.SetUserLogin(signal.UserName);
    _login.SetUserPassword(signal.UserPassword);
    _login.SetRememberUser(signal.RememberUser);
    _signals.Fire(LoginStateSignal{.loginState = LoginState::Authenticating});
}

void LoginFeideClickCommand::Execute() {
    // First, so that a browser that does not start takes the loading bar away again.
    _signals.Fire(LoginStateSignal{.loginState = LoginState::Authenticating,
                                   .Cancel = {this, [this] { _server.CancelLoginFeide(); }}});
    _server.GetLoginFeide();
}

void CreateUserLoginModelCommand::Execute(const CreateUserLoginModelSignal& signal) {
    const auto response = Server::ReadResponse<Server::LoginResponse>(signal.LoginResponse);
    // Success without a user is a failure too, since the user is dereferenced below.
    if (!response.Success || !response.User) {
        if (response.LocalizedError.empty()) return _notifier.ShowFailure(FailureKeys::SignIn);
        _notifier.HideOverlay();
        return _login.SetErrorMessages(response.LocalizedError);
    }

    const Server::ClientUser& user = *response.User;
    // Only the first role decides `IsTeacher`, and the empty test must precede `front()`. The
    // first name "anna" gives the letter "A", and an empty one gives "?".
    _login.Update({
        .IsLogged = true,
        .IsTeacher = !user.Roles.empty() && user.Roles.front() == LoginConstants::LoginTypeTeacher,
        .AuthorizationToken = response.AuthorizationToken,
        .FirstLetter = user.Firstname.empty() ? "?" : ToUpper(FirstCharacters(user.Firstname, 1)),
        .Firstname = user.Firstname,
        .Lastname = user.Lastname,
        .TermAccepted = user.TermAccepted,
    });
}

void RememberUserCommand::Execute() {
    // Both choices write every stored value, so turning the option off also removes what an
    // earlier sign-in had left, including the password in the keyring.
    const bool isRemembered = _login.RememberUser();
    _preferences.SetInt(LoginConstants::RememberUser, isRemembered ? 1 : 0);
    _preferences.SetString(LoginConstants::UserLogin, isRemembered ? _login.UserLogin() : "");
    _preferences.Save();
    if (isRemembered) {
        _keyring.Store(LoginConstants::UserPassword, _login.UserPassword());
    } else {
        _keyring.Erase(LoginConstants::UserPassword);
    }
}

void SetUserInfoIfRememberedCommand::Execute() {
    _login.SetRememberUser(_preferences.GetInt(LoginConstants::RememberUser) != 0);
    _login.SetUserLogin(_preferences.GetString(LoginConstants::UserLogin));
    _login.SetUserPassword(_keyring.Load(LoginConstants::UserPassword).value_or(""));
}

void EndSignInCommand::Execute() {
    // Several requests may be refused at once. The first ends the sign-in and the others stop
    // here, which relies on `EndSignIn` leaving `IsLogged` false.
    if (!_login.IsLogged()) return;
    // A module's scene stands in front of the hidden home screen, and is left to it.
    const auto scenes = Service<World>().Scenes();
    const bool isInModule = std::ranges::any_of(
        scenes, [](const Ref<Scene>& scene) { return scene->Name().starts_with(ModuleConstants::Module_Prefix); });
    _login.EndSignIn(isInModule ? WindowConstants::Module : WindowConstants::Home);
    _windows.ShowWindow(WindowConstants::Login);
    _notifier.ShowMessage(FailureKeys::SignInEnded);
}

void ResumeSignInCommand::Execute() {
    _notifier.HideOverlay();
    // Without a window to return to, only the overlay is taken away.
    if (const auto window = _login.TakeResumeWindow()) _windows.ShowWindow(*window);
}

} // namespace VRK::Commands

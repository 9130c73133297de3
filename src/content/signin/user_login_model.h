#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/localization/localization_model.h"
#include "core/constants/scene_constants.h"

namespace VRK::Models {

/// The user who is signed in, and what the login screen shows while nobody is. It never logs anything.
class UserLoginModel {
public:
    struct UserLoginStruct {
        bool IsLogged = false;
        bool IsTeacher = false;
        /// As the server gave it, with "Bearer " in front.
        std::string AuthorizationToken;
        std::string FirstLetter;
        std::string Firstname;
        std::string Lastname;
        bool TermAccepted = false;
    };

    explicit UserLoginModel(LocalizationModel& localization) : _localization(localization) {}

    /// Begins a sign-in and raises `OnLoginSuccess`.
    void Update(UserLoginStruct user);
    /// Ends it: forgets the token and what was typed or remembered, and raises `OnUserLogout`.
    void Reset();
    /// Ends a sign-in that the server no longer knows: the token and the password go, as at a sign-out, and the user
    /// name stays only where the user asked to be remembered. The next sign-in is to go back to `resumeTo` rather than
    /// begin afresh.
    void EndSignIn(WindowConstants resumeTo);
    /// Gives up a sign-in that the user cancelled before it reached the home screen: nothing begun under it is heard of
    /// again, and what was typed stays.
    void Abandon();
    /// Where the next sign-in goes back to; none when it begins afresh. Taking it forgets it.
    std::optional<WindowConstants> TakeResumeWindow() { return std::exchange(_resumeTo, std::nullopt); }
    bool IsResuming() const { return _resumeTo.has_value(); }
    /// Dies at the next sign-in or sign-out. What it owns cannot reach another user.
    const Owner* SignIn() const { return _signIn.get(); }

    bool IsLogged() const { return _user.IsLogged; }
    bool IsTeacher() const { return _user.IsTeacher; }
    const std::string& AuthorizationToken() const { return _user.AuthorizationToken; }
    /// The token without "Bearer ", as addresses carry it.
    std::string BareToken() const;
    const std::string& FirstLetter() const { return _user.FirstLetter; }
    const std::string& Firstname() const { return _user.Firstname; }
    const std::string& Lastname() const { return _user.Lastname; }
    bool TermAccepted() const { return _user.TermAccepted; }
    void SetTermAccepted(bool isAccepted) { _user.TermAccepted = isAccepted; }

    bool RememberUser() const { return _rememberUser; }
    const std::string& UserLogin() const { return _userLogin; }
    const std::string& UserPassword() const { return _userPassword; }
    /// These three raise their events only on a change.
    void SetRememberUser(bool remember);
    void SetUserLogin(std::string login);
    void SetUserPassword(std::string password);

    /// Culture code to the reason why the last login failed.
    const std::map<std::string, std::string>& ErrorMessages() const { return _errorMessages; }
    /// Raises `OnLoginError`.
    void SetErrorMessages(std::map<std::string, std::string> messages);
    /// In the current culture, else in the fallback culture, else empty.
    std::string GetLocalizedError() const;

    void SetLoginScreenReady() const { OnLoginScreenReady.Fire(); }

    Event<> OnLoginSuccess;
    Event<> OnLoginError;
    Event<bool> OnRememberUserChanged;
    Event<std::string> OnUserLoginChanged;
    Event<std::string> OnUserPasswordChanged;
    Event<> OnUserLogout;
    /// The translations and the language list have arrived.
    Event<> OnLoginScreenReady;

private:
    const LocalizationModel& _localization;
    std::unique_ptr<Owner> _signIn = std::make_unique<Owner>();
    UserLoginStruct _user;
    bool _rememberUser = false;
    std::string _userLogin;
    std::string _userPassword;
    std::map<std::string, std::string> _errorMessages;
    std::optional<WindowConstants> _resumeTo;
};

} // namespace VRK::Models

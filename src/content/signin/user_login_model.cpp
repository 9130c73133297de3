/*
 * Holds the state of one sign-in. Replacing the owner behind `SignIn()` ends what was begun under
 * the previous one. The three setters that raise change events share one helper, which stores
 * before it fires, so a listener that reads the model back finds the new value.
 */
#include "content/signin/user_login_model.h"

#include "core/constants/server_constants.h"

namespace VRK::Models {

namespace {

template <class T>
void Change(T& field, T value, const Event<T>& changed) {
    // A listener that sets the same value back ends here instead of looping.
    if (field == value) return;
    field = std::move(value);
    changed.Fire(field);
}

} // namespace

void UserLoginModel::Update(UserLoginStruct user) {
    _signIn = std::make_unique<Owner>();
    _user = std::move(user);
    // `_resumeTo` is still set at this point, so a listener can take it.
    OnLoginSuccess.Fire();
}

void UserLoginModel::Reset() {
    _signIn = std::make_unique<Owner>();
    _user.AuthorizationToken.clear();
    SetRememberUser(false);
    SetUserLogin("");
    SetUserPassword("");
    _user.TermAccepted = _user.IsLogged = _user.IsTeacher = false;
    _errorMessages.clear();
    _resumeTo.reset();
    OnUserLogout.Fire();
}

// Unlike `Reset`, this keeps the owner and the user's names, and raises no `OnUserLogout`.
void UserLoginModel::EndSignIn(WindowConstants resumeTo) {
    _user.AuthorizationToken.clear();
    _user.IsLogged = false;
    _resumeTo = resumeTo;
    SetUserPassword("");
    if (!_rememberUser) SetUserLogin("");
}

void UserLoginModel::Abandon() {
    _signIn = std::make_unique<Owner>();
    _user = {};
}

std::string UserLoginModel::BareToken() const {
    // "Bearer abc" gives "abc"; a token without the word comes back unchanged.
    return ReplaceAll(_user.AuthorizationToken, ServerConstants::MetaDataTokenUselessWordField, "");
}

void UserLoginModel::SetRememberUser(bool remember) {
    Change(_rememberUser, remember, OnRememberUserChanged);
}

void UserLoginModel::SetUserLogin(std::string login) {
    Change(_userLogin, std::move(login), OnUserLoginChanged);
}

void UserLoginModel::SetUserPassword(std::string password) {
    Change(_userPassword, std::move(password), OnUserPasswordChanged);
}

void UserLoginModel::SetErrorMessages(std::map<std::string, std::string> messages) {
    _errorMessages = std::move(messages);
    OnLoginError.Fire();
}

std::string UserLoginModel::GetLocalizedError() const {
    auto message = _errorMessages.find(_localization.CurrentLanguageCultureCode());
    if (message == _errorMessages.end()) message = _errorMessages.find(_localization.FallbackCultureCode);
    return message == _errorMessages.end() ? "" : message->second;
}

} // namespace VRK::Models

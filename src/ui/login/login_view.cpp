/*
 * Turns what the user does on the login screen into signals, and leaves signing in to whoever
 * handles them. The base wires the controls common to both variants and switches between two login
 * panels. The PC and mobile variants add their own way to choose a language: a dropdown that
 * reports an index, or a button that opens an overlay.
 */
#include "ui/login/login_view.h"

#include "core/constants/server_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/language_signals.h"
#include "core/signals/popup_signals.h"
#include "core/signals/sign_in_signals.h"
#include "platform/device/device.h"
#include "platform/scene/component_type.h"
#include "ui/texts/caption.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(LoginViewPC);
VRK_REGISTER_COMPONENT(LoginViewMobile);

void LoginViewBase::InitUiComponents() {
    _versionText->SetText(fmt::format("ver: {}", ProductVersion()));

    _loginButton->Clicked.Add(this, &LoginViewBase::OnLoginClick);
    // Submitting either field does the same as clicking the button.
    UserLogin->Submitted.Add(this, &LoginViewBase::OnLoginClick);
    UserPassword->Submitted.Add(this, &LoginViewBase::OnLoginClick);
    Relay<LoginFeideClickCommandSignal>(_loginFeideButton->Clicked);
    Relay<CloseAppClickViewSignal>(_closeAppButton->Clicked);
    _loginVarnekButton->Clicked.Add(this, &LoginViewBase::OnLoginVarnekClick);
    _loginOtherButton->Clicked.Add(this, &LoginViewBase::OnLoginOtherClick);
    _forgotPasswordButton->Clicked.Add(this, &LoginViewBase::OnForgotPasswordClick);
    _privacyAndTermsButton->Clicked.Add(this, &LoginViewBase::OnPrivacyAndTermsClick);
    _showPasswordToggle->ValueChanged.Add(this, &LoginViewBase::ShowPassword);
}

void LoginViewBase::SubscribeOnListeners() {
    // Reset before the signal goes out, so its handlers find the toggle off.
    _showPasswordToggle->SetOn(false);
    Signals().Fire(OnLoginActivatedViewSignal{});
}

void LoginViewBase::UnsubscribeFromListeners() {
    Signals().Fire(OnLoginDeactivatedViewSignal{});
}

void LoginViewBase::SetActiveOtherLoginPanel(bool isActive) const {
    // The two panels are always set to opposite states, so one replaces the other.
    _loginOtherPanel->SetActive(isActive);
    _loginVarnekPanel->SetActive(!isActive);
}

void LoginViewBase::ShowError(const std::string& text) const {
    SetCaptionOrHide(*_errorHandler, text);
}

void LoginViewBase::OnLoginClick() const {
    // Carries neither name nor password.
    Signals().Fire(LoginClickViewSignal{});
}

void LoginViewBase::OnLoginVarnekClick() const {
    SetActiveOtherLoginPanel(false);
    // Comes after the switch, since the field should be on show when it takes the focus.
    UserLogin->Focus();
}

void LoginViewBase::OnLoginOtherClick() const {
    SetActiveOtherLoginPanel(true);
    // Selects the button that leads back to the other panel.
    _loginVarnekButton->Select();
}

void LoginViewBase::OnForgotPasswordClick() const {
    // The two parts are joined as they are, so any slash between them has to be in one of them.
    Signals().Fire(OpenUrlCommandSignal{.Url = _accountSite + ServerConstants::ForgotPasswordUrl});
}

void LoginViewBase::OnPrivacyAndTermsClick() const {
    Signals().Fire(OpenTermCommandSignal{.IsAcceptable = false});
}

void LoginViewPC::InitUiComponents() {
    // Without this call the shared buttons and fields would stay unconnected.
    LoginViewBase::InitUiComponents();
    _languageDropdown->ValueChanged.Add(this, &LoginViewPC::OnLanguageDropdownChanged);
}

void LoginViewPC::ShowLanguages(std::vector<std::string> names, int current) const {
    _languageDropdown->Object().SetActive(!names.empty());
    // Options that have not changed are left alone, so repeated calls do not rebuild the list.
    if (names != _languageDropdown->Options()) _languageDropdown->SetOptions(std::move(names));
    // Silent, so that showing the current language is not reported as the user's choice.
    _languageDropdown->SetValueSilently(current);
}

void LoginViewPC::OnLanguageDropdownChanged(int itemIndex) const {
    Signals().Fire(OnChangeLanguageClickViewSignal{.LanguageIndex = itemIndex});
}

void LoginViewMobile::InitUiComponents() {
    LoginViewBase::InitUiComponents();
    _languageButton->Clicked.Add(this, &LoginViewMobile::OnLanguageClick);
}

void LoginViewMobile::ShowLanguages(std::vector<std::string> names, int current) const {
    _languageButton->Object().SetActive(!names.empty());
    // A negative index keeps the old caption; any other has to be below the number of names.
    if (current >= 0) SetCaption(*_languageButton, names[current]);
}

void LoginViewMobile::OnLanguageClick() const {
    Signals().Fire(PopupOverlaySignal{.Active = true, .Type = PopupOverlayType::LanguageBox});
}

} // namespace VRK::Views

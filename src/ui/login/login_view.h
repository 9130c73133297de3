#pragma once

#include "core/screens/view_base.h"
#include "core/settings/service_settings.h"
#include "platform/ui/controls/dropdown.h"
#include "platform/ui/text/input_field.h"

namespace VRK::Views {

/// The login screen. Its first panel offers the ways to sign in, and the second asks for a Varnek account.
class LoginViewBase : public ViewBase {
public:
    using Factory = ViewFactory<LoginViewBase>;

    void Inject(SiteSettings& sites) { _accountSite = sites.Account; }
    void InitUiComponents() override;

    /// The first panel, or else the second.
    void SetActiveOtherLoginPanel(bool isActive) const;
    bool IsFormShown() const { return _loginVarnekPanel->IsActiveSelf(); }
    /// In the form. An empty text takes the error away.
    void ShowError(const std::string& text) const;
    /// `current` is an index into `names`, or -1. Without names there is no chooser.
    virtual void ShowLanguages(std::vector<std::string> names, int current) const = 0;

    Ref<InputField> UserLogin;
    Ref<InputField> UserPassword;
    Ref<Toggle> RememberUser;

private:
    void SubscribeOnListeners() override;
    void UnsubscribeFromListeners() override;

    void ShowPassword(bool isShown) const { UserPassword->SetPassword(!isShown); }
    void OnLoginClick() const;
    void OnLoginVarnekClick() const;
    void OnLoginOtherClick() const;
    void OnForgotPasswordClick() const;
    void OnPrivacyAndTermsClick() const;

    Ref<SceneObject> _loginOtherPanel;
    Ref<Button> _loginVarnekButton;
    Ref<Button> _loginFeideButton;
    Ref<Button> _privacyAndTermsButton;

    Ref<SceneObject> _loginVarnekPanel;
    Ref<Button> _loginOtherButton;
    Ref<Toggle> _showPasswordToggle;
    Ref<RectTransform> _errorHandler;
    Ref<Button> _loginButton;
    Ref<Button> _forgotPasswordButton;

    Ref<Button> _closeAppButton;
    Ref<Label> _versionText;
    std::string _accountSite;

    VRK_FIELDS(LoginViewBase, ViewBase, UserLogin, UserPassword, RememberUser, _loginOtherPanel, _loginVarnekButton,
               _loginFeideButton, _privacyAndTermsButton, _loginVarnekPanel, _loginOtherButton, _showPasswordToggle,
               _errorHandler, _loginButton, _forgotPasswordButton, _closeAppButton, _versionText)
};

/// Lists the languages in a drop-down.
class LoginViewPC final : public LoginViewBase {
public:
    void InitUiComponents() override;
    void ShowLanguages(std::vector<std::string> names, int current) const override;

private:
    void OnLanguageDropdownChanged(int itemIndex) const;

    Ref<Dropdown> _languageDropdown;

    VRK_COMPONENT(LoginViewPC, LoginViewBase, _languageDropdown)
};

/// Names the current language on a button, which opens the language popup.
class LoginViewMobile final : public LoginViewBase {
public:
    void InitUiComponents() override;
    void ShowLanguages(std::vector<std::string> names, int current) const override;

private:
    void OnLanguageClick() const;

    Ref<Button> _languageButton;

    VRK_COMPONENT(LoginViewMobile, LoginViewBase, _languageButton)
};

} // namespace VRK::Views

/*
 * Ties the login view to the signal bus, the login model and the translations. Clicks in the view
 * arrive as signals and go on as commands, while changes in the model are written into the view.
 * `Initialize` has to create the view first, because the model's events are bound to its input
 * fields and its toggle. Panels hidden when a sign-in ends wait in `_setAside` until a resumed
 * sign-in succeeds.
 */
#include "ui/login/login_view_mediator.h"

#include "core/constants/localization_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/popup_signals.h"
#include "ui/overlay/popup_overlay_view.h"

namespace VRK::Views {

namespace {

// A state without a case of its own falls through to the general loading text.
std::string_view KeyOf(LoginState state) {
    switch (state) {
        case LoginState::Authenticating: return LocalizationConstants::AuthenticatingKey;
        case LoginState::UploadContentAssetsRequest: return LocalizationConstants::CreatingAssetsKey;
        case LoginState::UploadRecentlyViewedAssetsRequest: return LocalizationConstants::DownloadingAssetsKey;
    }
    return LocalizationConstants::LoadingKey;
}

} // namespace

void LoginViewMediator::Initialize() {
    _view = _factory.Create();
    _signals.Fire(RegisterScreenCommandSignal{.ScreenName = WindowConstants::Login, .ScreenObject = _view->Object()});
    SubscribeOnListeners();
    FollowLoginModel();
    // Comes last, when the handlers are in place, so that a language change or a login state that
    // follows from it is not missed.
    _signals.Fire(GetAvailableResourcesCommandSignal{});
}

void LoginViewMediator::SubscribeOnListeners() {
    _signals.Subscribe<LoginStateSignal>(this, &LoginViewMediator::OnLoginStateChange);
    _signals.Subscribe<OnLoginActivatedViewSignal>(this, &LoginViewMediator::OnViewEnable);
    _signals.Subscribe<OnLoginDeactivatedViewSignal>(this, &LoginViewMediator::OnViewDisable);
    _signals.Subscribe<LoginClickViewSignal>(this, &LoginViewMediator::OnLoginClick);
    _signals.Subscribe<CloseAppClickViewSignal>(this, [this] { _signals.Fire(CloseAppCommandSignal{}); });
    _signals.Subscribe<SignInEndedSignal>(this, &LoginViewMediator::SetPanelsAside);
    _localization.OnLanguageChanged.Add(this, &LoginViewMediator::OnLanguageChanged);
}

void LoginViewMediator::FollowLoginModel() {
    // A sign-in made again after one ended goes back to where the user was, with the catalogue that they had.
    _login.OnLoginSuccess.Add(this, [this] {
        // A resumed sign-in returns here, so the command for an ordinary success is not fired as
        // well.
        if (_login.IsResuming()) {
            BringPanelsBack();
            return _signals.Fire(ResumeSignInCommandSignal{});
        }
        _signals.Fire(OnLoginSuccessCommandSignal{});
    });
    _login.OnLoginError.Add(this, &LoginViewMediator::ShowLoginErrorMessage);
    // These three events are bound to the controls themselves, so a new value in the model reaches
    // them without a handler here.
    _login.OnRememberUserChanged.Add(_view->RememberUser.Get(), &Toggle::SetOn);
    _login.OnUserLoginChanged.Add(_view->UserLogin.Get(), &InputField::SetText);
    _login.OnUserPasswordChanged.Add(_view->UserPassword.Get(), &InputField::SetText);
    _login.OnUserLogout.Add(this, &LoginViewMediator::OnUserLogout);
}

void LoginViewMediator::SetPanelsAside() {
    // Does nothing unless a sign-in is being resumed. While panels are still set aside, a repeated
    // signal leaves the list as it is.
    if (!_login.IsResuming() || !_setAside.empty()) return;
    const Ref<SceneObject> overlays = _view->Object().GetScene().Top().FindChild("UIOverlayContainer");
    if (!overlays) return;
    for (const Ref<SceneObject>& panel : overlays->Children()) {
        // Panels that are already closed are left out, or bringing the panels back would open
        // them. With an open note, a closed feedback panel and an open popup, the note alone is
        // hidden and remembered.
        if (!panel->IsActiveSelf() || panel->Find<PopupOverlayBase>()) continue;
        panel->SetActive(false);
        _setAside.push_back(panel);
    }
}

void LoginViewMediator::BringPanelsBack() {
    // The member is emptied before the first panel is shown, so the next ended sign-in can fill it
    // again. A panel that has gone in the meantime is skipped.
    for (const Ref<SceneObject>& panel : std::exchange(_setAside, {})) {
        if (panel) panel->SetActive(true);
    }
}

void LoginViewMediator::OnViewEnable() {
    // The form may still be open from the last visit, so the screen goes back to its first panel
    // whenever it is shown.
    _view->SetActiveOtherLoginPanel(true);
    // Only while it is shown: the home screen has a chooser of its own, and answers that itself.
    _signals.Subscribe<OnChangeLanguageClickViewSignal>(this, &LoginViewMediator::OnChangeLanguageClick);
}

void LoginViewMediator::OnViewDisable() {
    // Undoes the subscription made in `OnViewEnable`. Left in place, it would answer the home
    // screen's chooser too, and would be added once more at the next showing.
    _signals.Unsubscribe<OnChangeLanguageClickViewSignal>(this, &LoginViewMediator::OnChangeLanguageClick);
}

void LoginViewMediator::OnLoginClick() const {
    // Takes away the error of the last attempt before the new one starts.
    _view->ShowError("");
    _signals.Fire(LoginClickCommandSignal{
        .UserName = _view->UserLogin->Text(),
        .UserPassword = _view->UserPassword->Text(),
        .RememberUser = _view->RememberUser->IsOn(),
    });
}

void LoginViewMediator::OnLoginStateChange(const LoginStateSignal& signal) {
    // Progress reported while another window is current does not bring up the loading popup.
    if (!_windows.IsCurrentWindow(WindowConstants::Login)) return;
    // Whatever the sign-in waits for, the catalogue after it too, a Cancel leaves the user on the login screen.
    _signals.Fire(PopupOverlaySignal{
        .Active = true,
        .Message = _localization.GetCurrentSystemTranslations(KeyOf(signal.loginState)),
        .Type = PopupOverlayType::LoadingBar,
        .Cancel = {this,
                   [this, cancel = signal.Cancel] {
                       // `cancel` is a copy, because the popup may call this long after the signal
                       // has gone. The running request is cancelled first, and then the model
                       // gives up the sign-in.
                       cancel();
                       _login.Abandon();
                   }},
    });
}

void LoginViewMediator::OnChangeLanguageClick(const OnChangeLanguageClickViewSignal& signal) const {
    _signals.Fire(ChangeLanguageCommandSignal{.LanguageIndex = signal.LanguageIndex});
}

void LoginViewMediator::OnLanguageChanged() const {
    _view->ShowLanguages(_localization.LanguageNames(),
                         _localization.IndexOfLanguage(_localization.CurrentLanguageCultureCode()));
    // The error is a translated text as well, so it is fetched again in the new language.
    _view->ShowError(_login.GetLocalizedError());
}

void LoginViewMediator::ShowLoginErrorMessage() const {
    _view->ShowError(_login.GetLocalizedError());
    // Feide is refused on the first panel, which has no place for the reason.
    if (!_view->IsFormShown()) _notifier.ShowMessageText(_login.GetLocalizedError());
}

void LoginViewMediator::OnUserLogout() const {
    // The model knows nothing of what was typed by someone who then went by way of Feide.
    _view->UserLogin->SetText("");
    _view->UserPassword->SetText("");
    _view->ShowError("");
}

} // namespace VRK::Views

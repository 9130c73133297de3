#pragma once

#include "content/popups/notifier.h"
#include "content/signin/user_login_model.h"
#include "core/screens/window_service.h"
#include "core/signals/language_signals.h"
#include "core/signals/sign_in_signals.h"
#include "platform/di/life_cycle.h"
#include "ui/login/login_view.h"

namespace VRK::Views {

/// Makes the login screen, asks for the translations that it waits for, and keeps it in step with the login model. When
/// a sign-in ends under the user, the panels in front of the screens (notes, descriptions, feedback) are set aside, as
/// they are, until the user has signed in again; the popups that tell something stay.
class LoginViewMediator final : public Owner, public IInitializable {
public:
    LoginViewMediator(SignalBus& signals, LoginViewBase::Factory& factory, Models::UserLoginModel& login,
                      Models::LocalizationModel& localization, Services::IWindowService& windows,
                      Services::Notifier& notifier)
        : _signals(signals),
          _factory(factory),
          _login(login),
          _localization(localization),
          _windows(windows),
          _notifier(notifier) {}

    void Initialize() override;

private:
    void SubscribeOnListeners();
    void FollowLoginModel();
    void OnViewEnable();
    void OnViewDisable();

    void OnLoginClick() const;
    void OnLoginStateChange(const LoginStateSignal& signal);
    void OnChangeLanguageClick(const OnChangeLanguageClickViewSignal& signal) const;
    void OnLanguageChanged() const;
    void OnUserLogout() const;
    void ShowLoginErrorMessage() const;
    void SetPanelsAside();
    void BringPanelsBack();

    SignalBus& _signals;
    const LoginViewBase::Factory& _factory;
    Models::UserLoginModel& _login;
    Models::LocalizationModel& _localization;
    const Services::IWindowService& _windows;
    const Services::Notifier& _notifier;
    Ref<LoginViewBase> _view;
    std::vector<Ref<SceneObject>> _setAside;
};

} // namespace VRK::Views

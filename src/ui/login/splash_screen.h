#pragma once

#include "content/signin/user_login_model.h"
#include "core/screens/view_base.h"
#include "platform/di/life_cycle.h"
#include "platform/ui/controls/button.h"

namespace VRK::Views {

/// Covers the start of the application, and offers to quit while the start waits for the server.
class SplashScreenView final : public ViewBase {
public:
    /// In seconds.
    static constexpr float MinimalShowingTime = 1;

    /// The screen beneath needs a frame to be laid out.
    void DisableOnNextFrame();

private:
    void InitUiComponents() override;
    void OnStart() override;

    Ref<Button> _quitButton;

    VRK_COMPONENT(SplashScreenView, ViewBase, _quitButton)
};

/// Goes on to the login screen when that is ready and the splash has had its time.
class SplashScreenMediator final : public Owner, public IInitializable {
public:
    SplashScreenMediator(SplashScreenView& view, SignalBus& signals, Models::UserLoginModel& login)
        : _view(view), _signals(signals), _login(login) {}

    void Initialize() override;

private:
    void Meet(bool& condition);

    Ref<SplashScreenView> _view;
    SignalBus& _signals;
    Models::UserLoginModel& _login;
    bool _isRequiredTimeEnded = false;
    bool _isLoginScreenReady = false;
};

} // namespace VRK::Views

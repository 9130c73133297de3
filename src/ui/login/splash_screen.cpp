/*
 * Keeps the splash up until its minimal time is over and the login screen is ready. The view's
 * timer reports through a signal and the model through an event, and both end in `Meet`, which
 * goes on when the second of them arrives, in either order.
 */
#include "ui/login/splash_screen.h"

#include "core/signals/application_signals.h"
#include "platform/scene/component_type.h"
#include "platform/scene/routine.h"

namespace VRK::Views {

VRK_REGISTER_COMPONENT(SplashScreenView);

void SplashScreenView::InitUiComponents() {
    Relay<CloseAppClickViewSignal>(_quitButton->Clicked);
}

void SplashScreenView::OnStart() {
    Defer(this, Seconds{MinimalShowingTime}, [this] { Signals().Fire(SplashScreenRequiredTimeEndedViewSignal{}); });
}

void SplashScreenView::DisableOnNextFrame() {
    Defer(this, NextFrame{}, [this] { Object().SetActive(false); });
}

void SplashScreenMediator::Initialize() {
    _signals.Subscribe<SplashScreenRequiredTimeEndedViewSignal>(this, [this] { Meet(_isRequiredTimeEnded); });
    _login.OnLoginScreenReady.Add(this, [this] { Meet(_isLoginScreenReady); });
}

// `condition` is one of the two member flags. If the login screen is ready after 0.4 seconds, the
// splash goes at 1 second; if it takes 3, the splash goes then. The flags stay set, so a later
// ready event passes the check again.
void SplashScreenMediator::Meet(bool& condition) {
    condition = true;
    if (!_isRequiredTimeEnded || !_isLoginScreenReady) return;
    // The console can fetch the translations again at any time, and that signs nobody out.
    if (!_login.IsLogged()) _signals.Fire(ShowLoginScreenCommandSignal{});
    _view->DisableOnNextFrame();
}

} // namespace VRK::Views

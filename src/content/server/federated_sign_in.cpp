/*
 * Runs the browser sign-in: opens the page with a fresh token, waits for the application to regain
 * focus, then posts that token to fetch the login. A token that is not empty marks the wait as
 * open, and `StopWaiting` ends the wait by dropping the focus listener, the timer and the token
 * together.
 */
#include "content/server/federated_sign_in.h"

#include "content/popups/failure_keys.h"
#include "core/constants/server_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/sign_in_signals.h"

namespace VRK::Services {

void FederatedSignIn::Begin() {
    // Ends an earlier wait first, so that a second `Begin` does not leave two focus listeners or
    // an old timer behind.
    StopWaiting();
    _tokenApp = NewUuid();
    _signals.Fire(ShowDebugLogCommandSignal{.Message = "Api Url: " + _settings.ApiUrl()});
    const Url page = Url(_settings.ProductionHost + "/api/v1/feide/authRequest").With("token", _tokenApp);
    // The token is set before this call because `FindNoBrowser` ignores a report that comes while
    // the token is empty.
    if (!_browser.Open(page, {this, &FederatedSignIn::FindNoBrowser})) {
        _tokenApp.clear();
        return _notifier.ShowFailure(FailureKeys::Page);
    }
    _application.OnApplicationFocusAction.Add(this, &FederatedSignIn::OnFocusChanged);
    _timeLimit = Defer(this, RealSeconds{TimeLimit}, &FederatedSignIn::GiveUp);
}

void FederatedSignIn::StopWaiting() {
    _application.OnApplicationFocusAction.Remove(this, &FederatedSignIn::OnFocusChanged);
    _timeLimit.Stop();
    _tokenApp.clear();
}

void FederatedSignIn::GiveUp() {
    // A late call after a cancel or a return finds the token empty and shows nothing.
    if (!IsWaiting()) return;
    StopWaiting();
    _notifier.ShowFailure(FailureKeys::SignIn);
}

void FederatedSignIn::FindNoBrowser() {
    if (!IsWaiting()) return;
    StopWaiting();
    _notifier.ShowFailure(FailureKeys::Page);
}

void FederatedSignIn::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    // The first return of focus ends the wait, so later changes of focus send no second request.
    // `StopWaiting` would not do here, as it clears the token that `FeideResp` has yet to send.
    _application.OnApplicationFocusAction.Remove(this, &FederatedSignIn::OnFocusChanged);
    _timeLimit.Stop();
    FeideResp();
}

void FederatedSignIn::FeideResp() {
    _api.Post(_settings.ProductionHost + "/api/v1/Feide/feideLogin")
        .Field("authToken", std::exchange(_tokenApp, {}))
        .Field(ServerConstants::ClientPlatform, _api.ClientPlatform())
        .Field(ServerConstants::ClientVersion, ProductVersion())
        .OnSuccess([this](Bytes reply) {
            _signals.Fire(CreateUserLoginModelSignal{.LoginResponse = std::move(reply)});
            _signals.Fire(ShowDebugLogCommandSignal{.Message = "Get Login IsSuccess = True"});
        })
        .OnFailure(std::bind_front(&FederatedSignIn::OnRefused, this))
        .Send();
}

void FederatedSignIn::OnRefused(const HttpResponse* reply) const {
    _notifier.ShowFailure(FailureKeys::SignIn);
    _notifier.Report(reply ? "Get Login error for user: Feide Login | " + reply->reason
                           : "Get Login error: response is NULL for user: Feide Login");
}

} // namespace VRK::Services

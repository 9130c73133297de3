/*
 * Finds out why a step failed by sending a HEAD request to a probe address, then picks what the
 * user is told. The step to repeat is kept in the popup model before the probe leaves, and is read
 * again when it ends.
 */
#include "content/popups/connection_commands.h"

#include "content/popups/failure_keys.h"
#include "core/signals/sign_in_signals.h"
#include "platform/di/signal_bus.h"

namespace VRK::Commands {

using namespace std::chrono_literals;

void CheckInternetConnectionCommand::Execute(const CheckInternetConnectionCommandSignal& signal) {
    _popups.InternetConnectionRetrySource = signal.SignalSource;
    const auto probe = _http.Create(HttpMethod::Head, Url(_sites.Probe));
    // The user is waiting with nothing to press, so a network that swallows the probe counts as none.
    probe->timeouts = {.connect = 5s, .processing = 5s};
    probe->OnFinished = {
        this, [this, hasAnswered = signal.HasAnswered](const HttpRequest& ended) { OnProbed(ended, hasAnswered); }};
    probe->Send();
}

void CheckInternetConnectionCommand::OnProbed(const HttpRequest& probe, bool hasAnswered) const {
    using enum Models::ConnectionProblem;
    const bool isOnline = probe.Response() && probe.Response()->status == 200;
    if (isOnline && _popups.InternetConnectionRetrySource.Is<LoginClickViewSignal>()) {
        return _notifier.ShowMessage(FailureKeys::SignIn);
    }
    // An answer already received outweighs the probe. Without one, status 200 gives `NoAnswer`,
    // while 503 or no response gives `NoConnection`.
    _popups.Problem = hasAnswered ? UnusableAnswer : isOnline ? NoAnswer : NoConnection;
    _signals.Fire(ShowPopupInternetConnectionCommandSignal{});
}

} // namespace VRK::Commands

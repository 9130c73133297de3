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
    probe->OnFinished = {this, &CheckInternetConnectionCommand::OnProbed};
    probe->Send();
}

void CheckInternetConnectionCommand::OnProbed(const HttpRequest& probe) const {
    const bool isOnline = probe.Response() && probe.Response()->status == 200;
    if (isOnline && _popups.InternetConnectionRetrySource.Is<LoginClickViewSignal>()) {
        _notifier.ShowMessage(FailureKeys::SignIn);
    } else {
        _signals.Fire(ShowPopupInternetConnectionCommandSignal{});
    }
}

} // namespace VRK::Commands

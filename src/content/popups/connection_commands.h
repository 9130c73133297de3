#pragma once

#include "content/popups/notifier.h"
#include "content/popups/popup_model.h"
#include "core/settings/service_settings.h"
#include "core/signals/connection_signals.h"
#include "platform/di/command.h"
#include "platform/net/http_client.h"

namespace VRK::Commands {

/// Follows a step of the start-up or a login that came to nothing. Without a connection it offers to repeat the step.
/// With one, a login is told that it failed; the start-up has no screen to go back to, and gets the offer all the same,
/// saying whether the server's answer did not come or was of no use.
class CheckInternetConnectionCommand final : public ICommandWithParameters<CheckInternetConnectionCommandSignal> {
public:
    CheckInternetConnectionCommand(HttpClient& http, SiteSettings& sites, Models::PopupModel& popups,
                                   SignalBus& signals, Services::Notifier& notifier)
        : _http(http), _sites(sites), _popups(popups), _signals(signals), _notifier(notifier) {}

    void Execute(const CheckInternetConnectionCommandSignal& signal) override;

private:
    void OnProbed(const HttpRequest& probe, bool hasAnswered) const;

    HttpClient& _http;
    const SiteSettings& _sites;
    Models::PopupModel& _popups;
    SignalBus& _signals;
    Services::Notifier& _notifier;
};

template <bool IsShown>
class SetPopupInternetConnectionCommand : public ICommand {
public:
    explicit SetPopupInternetConnectionCommand(Models::PopupModel& popups) : _popups(popups) {}
    void Execute() override { _popups.SetShowInternetConnection(IsShown); }

private:
    Models::PopupModel& _popups;
};

using ShowPopupInternetConnectionCommand = SetPopupInternetConnectionCommand<true>;
using HidePopupInternetConnectionCommand = SetPopupInternetConnectionCommand<false>;

} // namespace VRK::Commands

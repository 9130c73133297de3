#pragma once

#include "content/server/api_client.h"
#include "core/services/async_processor_service.h"
#include "platform/device/browser.h"
#include "platform/scene/routine.h"

namespace VRK::Services {

/// Signs in through the schools' identity service. That happens in the browser; a token that is used once ties the
/// browser's sign-in to this application, which asks for the result when the user comes back to it. The wait for the
/// user to come back ends when no browser shows the page, when the user cancels it, or after `TimeLimit`.
class FederatedSignIn : public Owner {
public:
    FederatedSignIn(ApiClient& api, ServerSettings& settings, IBrowser& browser, AsyncProcessorService& application,
                    SignalBus& signals, Notifier& notifier)
        : _api(api),
          _settings(settings),
          _browser(browser),
          _application(application),
          _signals(signals),
          _notifier(notifier) {}

    static constexpr float TimeLimit = 10 * 60;

    void Begin();
    /// The user comes back without having signed in, and wants the login screen again. Nothing is asked of the server.
    void Cancel() { StopWaiting(); }

private:
    bool IsWaiting() const { return !_tokenApp.empty(); }
    void StopWaiting();
    /// Tells the user, if they are still waiting.
    void GiveUp();
    /// The same, with the reason that the page was not shown.
    void FindNoBrowser();
    void OnFocusChanged(bool hasFocus);
    void FeideResp();
    void OnRefused(const HttpResponse* reply) const;

    ApiClient& _api;
    const ServerSettings& _settings;
    IBrowser& _browser;
    AsyncProcessorService& _application;
    SignalBus& _signals;
    Notifier& _notifier;
    /// Only while the application waits for the user to come back.
    std::string _tokenApp;
    RoutineHandle _timeLimit;
};

} // namespace VRK::Services

#pragma once

#include "content/server/api_client.h"
#include "core/services/async_processor_service.h"
#include "platform/device/browser.h"

namespace VRK::Services {

/// Signs in through the schools' identity service. That happens in the browser; a token that is used once ties the
/// browser's sign-in to this application, which asks for the result when the user comes back to it.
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

    void Begin();

private:
    void OnFocusChanged(bool hasFocus);
    void FeideResp();
    void OnRefused(const HttpResponse* reply) const;

    ApiClient& _api;
    const ServerSettings& _settings;
    IBrowser& _browser;
    AsyncProcessorService& _application;
    SignalBus& _signals;
    Notifier& _notifier;
    std::string _tokenApp;
};

} // namespace VRK::Services

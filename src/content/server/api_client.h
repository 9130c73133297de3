#pragma once

#include "content/popups/notifier.h"
#include "content/server/api_call.h"
#include "content/signin/user_login_model.h"
#include "core/settings/server_settings.h"
#include "platform/device/device.h"
#include "platform/device/preferences.h"
#include "platform/di/signal_bus.h"
#include "platform/net/http_client.h"

namespace VRK::Services {

/// What all operations of the content API share: their addresses, who is asking, and the usual ends of a request. A
/// request belongs to the sign-in under which it was begun, and is not heard of after that.
class ApiClient {
public:
    using Operation = std::string ServerSettings::*;
    enum class Reply { Public, Secret };

    ApiClient(HttpClient& http, ServerSettings& settings, Device& device, Preferences& preferences,
              Models::UserLoginModel& login, SignalBus& signals, Notifier& notifier)
        : _http(http),
          _settings(settings),
          _device(device),
          _preferences(preferences),
          _login(login),
          _signals(signals),
          _notifier(notifier) {}

    std::string AddressOf(Operation operation) const;
    ApiCall Get(Operation operation) const { return Get(AddressOf(operation)); }
    ApiCall Get(std::string address) const { return Begin(HttpMethod::Get, std::move(address)); }
    ApiCall Post(Operation operation) const { return Post(AddressOf(operation)); }
    ApiCall Post(std::string address) const { return Begin(HttpMethod::Post, std::move(address)); }

    std::string ClientPlatform() const;
    const std::string& DeviceIdentifier() const { return _device.Identifier(); }

    /// Fires `signal` with the reply in one of its fields.
    template <class Signal>
    ApiCall::Success Fire(Bytes Signal::*reply, Signal signal = {}) const {
        return [this, reply, signal = std::move(signal)](Bytes body) mutable {
            signal.*reply = std::move(body);
            _signals.Fire(std::move(signal));
        };
    }

    /// The same, for a reply that is handed on whole and never copied.
    template <class Signal>
    ApiCall::Success Fire(std::shared_ptr<const Bytes> Signal::*reply, Signal signal = {}) const {
        return [this, reply, signal = std::move(signal)](Bytes body) mutable {
            signal.*reply = std::make_shared<const Bytes>(std::move(body));
            _signals.Fire(std::move(signal));
        };
    }

    /// Hides the overlay, reports a refusal under the operation's name, and then runs `then`.
    ApiCall::Failure Report(std::string operation, std::function<void()> then = {}) const;
    /// Logs how a request ended, while the preference "DebugRequest" is on.
    std::function<void(const HttpRequest&)> DebugRequest(std::string operation, Reply reply = Reply::Public) const;

private:
    ApiCall Begin(HttpMethod method, std::string address) const;

    HttpClient& _http;
    const ServerSettings& _settings;
    Device& _device;
    const Preferences& _preferences;
    const Models::UserLoginModel& _login;
    SignalBus& _signals;
    Notifier& _notifier;
};

} // namespace VRK::Services

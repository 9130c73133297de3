/*
 * Gives requests to the content API their address, owner and token, and supplies the usual
 * handlers for their end. `Begin` is the one place where an `ApiCall` is made, so each request
 * gets the same treatment when its sign-in has ended.
 */
#include "content/server/api_client.h"

#include "core/constants/preference_constants.h"
#include "core/signals/sign_in_signals.h"
#include "platform/base/log.h"

namespace VRK::Services {

namespace {

// Writes the body to the log just for a `Public` reply; a `Secret` one leaves an empty line in its
// place.
void LogEnd(const std::string& operation, const HttpRequest& request, ApiClient::Reply reply) {
    using enum HttpRequest::State;
    switch (request.GetState()) {
        case Finished:
            return Log::Info("{} :: Request Finished Successfully!\n{}", operation,
                             reply == ApiClient::Reply::Public ? request.Response()->body : "");
        case Aborted: return Log::Warning("{} :: Request Aborted!", operation);
        case ConnectionTimedOut: return Log::Error("{} :: Connection Timed Out!", operation);
        case TimedOut: return Log::Error("{} :: Processing the request Timed Out!", operation);
        default:
            return Log::Error("{} :: Request Finished with Error! {}", operation,
                              request.ErrorMessage().empty() ? "No Exception" : request.ErrorMessage());
    }
}

} // namespace

std::string ApiClient::AddressOf(Operation operation) const {
    // `operation` points to a member of the settings, such as `&ServerSettings::GetSearch`. The
    // three parts are joined without separators, so any slash between them must be in the
    // settings.
    return _settings.ApiUrl() + _settings.ApiVersion + _settings.*operation;
}

std::string ApiClient::ClientPlatform() const {
    // The empty string is the result for a value that has no described name.
    return boost::describe::enum_to_string(_settings.EditorPlatform, "");
}

ApiCall::Failure ApiClient::Report(std::string operation, std::function<void()> then) const {
    return [this, operation = std::move(operation), then = std::move(then)](const HttpResponse* reply) {
        _notifier.HideOverlay();
        // Without a reply there is no reason to report, but the overlay still hides and `then`
        // still runs.
        if (reply) _notifier.Report(fmt::format("{} http response | {}", operation, reply->reason));
        if (then) then();
    };
}

std::function<void(const HttpRequest&)> ApiClient::DebugRequest(std::string operation, Reply reply) const {
    return [this, operation = std::move(operation), reply](const HttpRequest& request) {
        // The preference is read when the request ends, so a change also affects requests already
        // under way.
        if (_preferences.GetInt(PreferencesKeyConstants::DebugRequest) == 1) LogEnd(operation, request, reply);
    };
}

ApiCall ApiClient::Begin(HttpMethod method, std::string address) const {
    // The failure is handled as any other, but only the end of the sign-in is told, since that explains it.
    return {_http.Create(method, Url(std::move(address))), _login.SignIn(), _login.AuthorizationToken(),
            [&signals = _signals, &notifier = _notifier](const std::function<void()>& failure) {
                // The caller's failure handler finishes before the signal, so its clean-up is done
                // when listeners learn that the sign-in has ended.
                notifier.Quietly(failure);
                signals.Fire(SignInEndedSignal{});
            }};
}

} // namespace VRK::Services

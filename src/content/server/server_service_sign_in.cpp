/*
 * Sends the requests for resources, languages, sign-in and the terms of use, and passes each
 * outcome on without waiting for it. Resources take two steps: the first reply leaves in a signal
 * for the download, whose own reply leaves in a signal for saving. A failure there, or with the
 * languages, goes through one shared handler to the connection check, which is told what to try
 * again. The terms requests are authorized ones, and their results go to a callback or into the
 * login model.
 */
#include "content/popups/failure_keys.h"
#include "content/server/federated_sign_in.h"
#include "content/server/records/sign_in.h"
#include "content/server/reply.h"
#include "content/server/server_service.h"
#include "core/constants/server_constants.h"
#include "core/signals/connection_signals.h"
#include "core/signals/language_signals.h"
#include "core/signals/sign_in_signals.h"
#include "platform/base/log.h"

namespace VRK::Services {

using namespace std::chrono_literals;

namespace {

/// Reports the failure, and has the connection checked with what came of the request.
ApiCall::Failure CheckConnection(const ApiClient& api, std::string operation, SignalBus& signals, AnySignal retry) {
    // The handler runs after this function has returned, so it owns `retry` and `report`, while
    // the signal bus is held by reference and must outlive the request. A null reply gives
    // `HasAnswered` false; a reply with an error status, such as 500, gives true.
    return [&signals, retry, report = api.Report(std::move(operation))](const HttpResponse* reply) {
        report(reply);
        signals.Fire(CheckInternetConnectionCommandSignal{.SignalSource = retry, .HasAnswered = reply != nullptr});
    };
}

} // namespace

void ServerService::GetAvailableResources() {
    Log::Info(">>> GetAvailableResources | ClientPlatform={} ClientVersion={}", _api.ClientPlatform(),
              ProductVersion());
    _api.Get(&ServerSettings::GetResources)
        .Query(ServerConstants::ClientVersion, ProductVersion())
        .Query(ServerConstants::ClientPlatform, _api.ClientPlatform())
        .Within({.connect = 10s, .processing = 10s})
        .Observe(_api.DebugRequest("GetAvailableResources"))
        .OnSuccess(_api.Fire(&DownloadAvailableResourcesCommandSignal::ResourcesResponse))
        .OnFailure(CheckConnection(_api, "GetAvailableResources", _signals, GetAvailableResourcesCommandSignal{}))
        .Send();
}

// A failure names the resources request as the one to retry, not this download, so a retry begins
// again at the step before this `url` was known.
void ServerService::DownloadAvailableResources(const std::string& url) {
    _api.Get(url)
        .Observe(_api.DebugRequest("DownloadAvailableResources"))
        .OnSuccess(_api.Fire(&SaveAvailableResourcesCommandSignal::ResourcesResponse))
        .OnFailure(CheckConnection(_api, "DownloadAvailableResources", _signals, GetAvailableResourcesCommandSignal{}))
        .Send();
}

void ServerService::GetAvailableLanguages() {
    _api.Get(&ServerSettings::GetAvailableLanguages)
        .Observe(_api.DebugRequest("GetAvailableLanguages"))
        .OnSuccess(_api.Fire(&SaveAvailableLanguagesCommandSignal::LanguagesResponse))
        .OnFailure(CheckConnection(_api, "GetAvailableLanguages", _signals, GetAvailableLanguagesCommandSignal{}))
        .Send();
}

// The reply is marked secret for the debug observer because it carries the authorization token
// that `CreateUserLoginModelCommand` reads from it.
void ServerService::GetLogin(const std::string& userName, const std::string& userPassword) {
    _api.Post(&ServerSettings::GetLogin)
        .Field(ServerConstants::UserName, userName)
        .Field(ServerConstants::UserPassword, userPassword)
        .Field(ServerConstants::ClientPlatform, _api.ClientPlatform())
        .Field(ServerConstants::ClientVersion, ProductVersion())
        .Field(ServerConstants::DeviceIdentifierField, _api.DeviceIdentifier())
        .Observe(_api.DebugRequest("GetLogin", ApiClient::Reply::Secret))
        .OnSuccess(_api.Fire(&CreateUserLoginModelSignal::LoginResponse))
        .OnFailure([this, report = _api.Report("GetLogin")](const HttpResponse* reply) {
            report(reply);
            // Any reply at all means that the connection works, so the user gets the sign-in
            // message and no connection check. The retry signal is built without the name and
            // password, which this handler does not capture.
            if (reply) return _notifier.ShowMessage(FailureKeys::SignIn);
            _signals.Fire(CheckInternetConnectionCommandSignal{.SignalSource = LoginClickViewSignal{}});
        })
        .Send();
}

void ServerService::GetLoginFeide() {
    _federated.Begin();
}

void ServerService::CancelLoginFeide() {
    _federated.Cancel();
}

// False stands both for a server that says no and for a request that failed; the caller cannot
// tell them apart.
void ServerService::ValidateTerm(Callback<bool> isAccepted) {
    _api.Get(&ServerSettings::ValidateTerm)
        .Query(ServerConstants::DeviceIdentifierQuery, _api.DeviceIdentifier())
        .Authorized()
        .OnSuccess([=](const Bytes& reply) { isAccepted(Server::ReadResponse<Server::ResponseBase>(reply).Success); })
        .OnFailure([=](const HttpResponse*) { isAccepted(false); })
        .Send();
}

void ServerService::AcceptTerm(bool isAccept, bool isShowLog) {
    // Views a string literal, which lives as long as the program, so the observer below can still
    // read it after this method has returned.
    const std::string_view answer = isAccept ? "True" : "False";
    _api.Post(&ServerSettings::AcceptTerm)
        .Query(ServerConstants::DeviceIdentifierQuery, _api.DeviceIdentifier())
        .Query("termAccepted", answer)
        .Authorized()
        .Observe([=](const HttpRequest& ended) {
            if (isShowLog && ended.Response()) Log::Info("AcceptTerm = {} > {}", answer, ended.Response()->body);
        })
        .OnSuccess([this, isAccept](const Bytes&) { _login.SetTermAccepted(isAccept); })
        .Send();
}

// `done` is called on failure too, so a caller's wait ends either way. It receives a reference,
// and must copy the text to keep it after returning.
void ServerService::GetTermText(const std::string& cultureCode, Callback<const std::string&> done) {
    _api.Get(&ServerSettings::TermText)
        .Query(ServerConstants::LanguageQuery, cultureCode)
        .Authorized()
        .OnSuccess(
            [=](const Bytes& reply) { done(Server::ReadResponse<Server::TermTextResponse>(reply).PolictAndTerm); })
        .OnFailure([=](const HttpResponse*) { done(""); })
        .Send();
}

} // namespace VRK::Services

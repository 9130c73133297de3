#pragma once

#include <functional>

#include "platform/net/http_request.h"

namespace VRK::Services {

/// A request to the content API while it is being put together. `ApiClient` begins one.
///
///     _api.Get(&ServerSettings::GetSearch).Query("searchTerm", term).Authorized().OnSuccess(show).Send();
class [[nodiscard]] ApiCall {
public:
    using Success = std::function<void(Bytes body)>;
    /// Gets the reply that refused, or null when none came.
    using Failure = std::function<void(const HttpResponse* reply)>;
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    /// No handler runs once `owner` has died. `signInEnded` is called when the server refuses an authorized request
    /// for want of a sign-in that it knows, with the failure handler, which it is to run.
    using SignInEnded = std::function<void(const std::function<void()>& failure)>;
    ApiCall(std::shared_ptr<HttpRequest> request, const Owner* owner, std::string token, SignInEnded signInEnded = {})
        : _request(std::move(request)), _owner(owner), _token(std::move(token)), _signInEnded(std::move(signInEnded)) {}

    /// The name may end in its "=", as those of `ServerConstants` do.
    template <class T>
    ApiCall& Query(std::string_view name, const T& value) {
        _request->url = _request->url.With(name.substr(0, name.find('=')), value);
        return *this;
    }

    ApiCall& Field(std::string name, std::string value);
    ApiCall& Field(std::string name, int value) { return Field(std::move(name), std::to_string(value)); }
    ApiCall& Attach(HttpForm::File file);
    ApiCall& AlwaysUrlEncoded();
    ApiCall& Authorized();
    ApiCall& AcceptJson();
    ApiCall& Header(std::string name, std::string value);
    ApiCall& Within(HttpTimeouts timeouts);
    /// A successful reply's body goes into this new file as it arrives, and the success handler gets it empty.
    ApiCall& IntoFile(Path file);

    /// Sees how the request ended, before the two below.
    ApiCall& Observe(std::function<void(const HttpRequest&)> observer);
    /// Neither runs for a request that was aborted.
    ApiCall& OnSuccess(Success handler);
    ApiCall& OnFailure(Failure handler);
    ApiCall& OnDownloadProgress(Progress handler);
    ApiCall& OnUploadProgress(Progress handler);

    /// The finished request, unsent.
    std::shared_ptr<HttpRequest> Prepare();
    void Send() { Prepare()->Send(); }
    /// Sends it, and hands it back for an `Abort`, after which none of its handlers runs.
    std::shared_ptr<HttpRequest> Start() {
        std::shared_ptr<HttpRequest> request = Prepare();
        request->Send();
        return request;
    }

private:
    struct Handlers {
        void operator()(HttpRequest& ended) const;

        std::function<void(const HttpRequest&)> observer;
        Success success;
        Failure failure;
        SignInEnded signInEnded;
    };

    std::shared_ptr<HttpRequest> _request;
    const Owner* _owner;
    std::string _token;
    SignInEnded _signInEnded;
    Handlers _handlers;
};

} // namespace VRK::Services

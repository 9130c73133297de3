/*
 * Puts one HTTP request together through chained setters and decides which handlers hear of its
 * end. Request options go straight into the shared `HttpRequest`, while the handlers stay in the
 * call until `Prepare` moves them into the request's finish event, bound to the owner. Handlers
 * therefore have to be set before `Prepare`, `Send` or `Start`, and a call is prepared just once.
 */
#include "content/server/api_call.h"

#include "core/constants/server_constants.h"

namespace VRK::Services {

ApiCall& ApiCall::Field(std::string name, std::string value) {
    _request->form.fields.push_back({std::move(name), std::move(value)});
    return *this;
}

ApiCall& ApiCall::Attach(HttpForm::File file) {
    _request->form.file = std::move(file);
    return *this;
}

ApiCall& ApiCall::AlwaysUrlEncoded() {
    _request->form.allowsLongFields = true;
    return *this;
}

ApiCall& ApiCall::Authorized() {
    // Without a token no header is added and `signInEnded` stays unset, so a 401 then goes to the
    // plain failure handler.
    if (_token.empty()) return *this;
    _request->headers.push_back({ServerConstants::AuthorizationToken, _token});
    _handlers.signInEnded = _signInEnded;
    return *this;
}

ApiCall& ApiCall::AcceptJson() {
    _request->headers.push_back({ServerConstants::AcceptJsonKey, ServerConstants::AcceptJsonValue});
    return *this;
}

ApiCall& ApiCall::Header(std::string name, std::string value) {
    _request->headers.push_back({std::move(name), std::move(value)});
    return *this;
}

ApiCall& ApiCall::Within(HttpTimeouts timeouts) {
    _request->timeouts = timeouts;
    return *this;
}

ApiCall& ApiCall::IntoFile(Path file) {
    _request->bodyFile = std::move(file);
    return *this;
}

ApiCall& ApiCall::Observe(std::function<void(const HttpRequest&)> observer) {
    _handlers.observer = std::move(observer);
    return *this;
}

ApiCall& ApiCall::OnSuccess(Success handler) {
    _handlers.success = std::move(handler);
    return *this;
}

ApiCall& ApiCall::OnFailure(Failure handler) {
    _handlers.failure = std::move(handler);
    return *this;
}

ApiCall& ApiCall::OnDownloadProgress(Progress handler) {
    _request->OnDownloadProgress = {_owner, std::move(handler)};
    return *this;
}

ApiCall& ApiCall::OnUploadProgress(Progress handler) {
    _request->OnUploadProgress = {_owner, std::move(handler)};
    return *this;
}

std::shared_ptr<HttpRequest> ApiCall::Prepare() {
    _request->OnFinished = {_owner, std::move(_handlers)};
    return _request;
}

void ApiCall::Handlers::operator()(HttpRequest& ended) const {
    if (observer) observer(ended);
    if (ended.GetState() == HttpRequest::State::Aborted) return;
    if (ended.IsSuccess()) {
        // Moves the body out of the reply, which is why the observer has to run first: it still
        // finds the body whole.
        if (success) success(std::move(ended.Response()->body));
        return;
    }
    const bool isUnknownSignIn = ended.Response() && ended.Response()->status == 401;
    // A 401 to an authorized request goes to `signInEnded`, which runs the failure itself; a 403,
    // or no reply at all, goes directly to the failure handler. The lambda refers to locals and to
    // `ended`, so it must be run before this call returns.
    if (isUnknownSignIn && signInEnded) {
        return signInEnded([&] {
            if (failure) failure(ended.Response());
        });
    }
    if (failure) failure(ended.Response());
}

} // namespace VRK::Services

/*
 * Guards a request's state: `Send` works once and needs a request owned by a `shared_ptr`, while
 * `Abort` only marks it.
 */
#include "platform/net/http_request.h"

#include "platform/net/http_client.h"

namespace VRK {

HttpRequest::HttpRequest(HttpClient& client, HttpMethod verb, Url address)
    : method(verb), url(std::move(address)), _client(client) {}

void HttpRequest::Send() {
    if (_state != State::Unsent) return;
    _state = State::Running;
    _client->Start(shared_from_this());
}

void HttpRequest::Abort() {
    if (_state == State::Unsent || _state == State::Running) _state = State::Aborted;
}

} // namespace VRK

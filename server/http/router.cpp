/*
 * Finds the handler for a request by its method and path, and turns what is thrown into an error
 * reply. The search runs inside the same try block as the handler, so an unknown path is answered
 * like any refusal.
 */
#include "server/http/router.h"

#include "content/server/records/common.h"
#include "platform/base/log.h"

namespace VRK::Serving {

namespace {

Reply ErrorReply(Status status, std::string reason) {
    Reply reply = Json(Server::ResponseBase{.ErrorMessage = std::move(reason)});
    reply.status = status;
    return reply;
}

} // namespace

std::string Router::Get(std::string_view path, Handler handler) {
    // A second handler for the same path is ignored, since emplace keeps the first.
    _gets.emplace(path, std::move(handler));
    return AddressOf(path);
}

void Router::Post(std::string_view path, Handler handler) {
    _posts.emplace(path, std::move(handler));
}

Reply Router::Answer(const Request& request) const {
    try {
        return HandlerOf(request)(request);
    } catch (const Refusal& refusal) {
        return ErrorReply(refusal.status, refusal.what());
    } catch (const std::exception& error) {
        // The cause goes to the log only; the client gets a fixed text.
        Log::Warning("The server could not answer {}: {}", request.path, error.what());
        return ErrorReply(Status::Failed, "The server could not answer");
    }
}

const Router::Handler& Router::HandlerOf(const Request& request) const {
    // HEAD, like any method but POST, looks among the GET handlers.
    const Handlers& handlers = request.method == "POST" ? _posts : _gets;
    auto handler = handlers.find(request.path);
    // An exact path wins. Otherwise "/a/b" is tried as "/a/", but "/a/b/c" only as "/a/b/".
    if (handler == handlers.end()) handler = handlers.find(request.path.substr(0, request.path.rfind('/') + 1));
    if (handler == handlers.end()) throw Refusal(Status::NotFound, "There is no such address");
    return handler->second;
}

} // namespace VRK::Serving

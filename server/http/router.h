#pragma once

#include <functional>
#include <map>

#include "server/http/messages.h"

namespace VRK::Serving {

/// Which handler answers which path. A path that ends in "/" also takes any one segment after it.
///
/// It is filled before the server listens. Handlers then run on several threads at once.
class Router {
public:
    using Handler = std::function<Reply(const Request&)>;

    /// `origin` is the server's address, with no "/" at its end.
    explicit Router(std::string origin) : _origin(std::move(origin)) {}

    std::string AddressOf(std::string_view path) const { return _origin + std::string(path); }

    /// Answers HEAD as well. Returns the whole address.
    std::string Get(std::string_view path, Handler handler);
    void Post(std::string_view path, Handler handler);

    /// Whatever goes wrong becomes a reply with an error status and a `ResponseBase`.
    Reply Answer(const Request& request) const;

private:
    using Handlers = std::map<std::string, Handler, std::less<>>;

    const Handler& HandlerOf(const Request& request) const;

    std::string _origin;
    Handlers _gets;
    Handlers _posts;
};

} // namespace VRK::Serving

#pragma once

#include <memory>
#include <vector>

#include "platform/net/fwd.h"
#include "platform/net/http_request.h"

namespace VRK {

/// The runtime's service that runs requests without blocking, and calls back early in each frame. The runtime counts as
/// busy while any is under way. Requests that outlive the client end aborted, without a callback.
///
/// It speaks only http and https, verifies certificates and caches nothing. A redirect never takes a request from https
/// to http, nor its "Authorization" header to another host; a POST, whose body may hold a password, follows none.
class HttpClient : public Owner {
public:
    HttpClient();
    ~HttpClient() override;

    std::shared_ptr<HttpRequest> Create(HttpMethod method, Url url);

private:
    friend class HttpRequest;
    class Connections;

    void Start(std::shared_ptr<HttpRequest> request);
    void Pump();

    std::unique_ptr<Connections> _connections;
    std::vector<std::shared_ptr<HttpTransfer>> _transfers;
};

} // namespace VRK

#pragma once

#include <memory>
#include <thread>

#include "server/http/router.h"
#include "server/http/traffic.h"

namespace httplib {
class Server;
} // namespace httplib

namespace VRK::Serving {

/// A port of the loopback interface, and the threads that answer on it.
class Listener {
public:
    /// Takes the port, or any free one for 0. Throws when it cannot.
    explicit Listener(int port);
    /// Waits for the requests that are being answered.
    ~Listener();

    int Port() const { return _port; }
    void Start(const Router& router, Traffic& traffic);

private:
    std::unique_ptr<httplib::Server> _server;
    int _socket = -1;
    int _port;
    std::jthread _thread;
};

} // namespace VRK::Serving

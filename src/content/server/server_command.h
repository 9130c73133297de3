#pragma once

#include "content/server/server_service.h"
#include "platform/di/command.h"

namespace VRK::Commands {

/// The base of a command that only sends a request. Leave the signal out for one that does not read it.
template <class Signal = void>
class ServerCommand : public std::conditional_t<std::is_void_v<Signal>, ICommand, ICommandWithParameters<Signal>> {
public:
    explicit ServerCommand(Services::ServerService& server) : _server(server) {}

protected:
    Services::ServerService& _server;
};

} // namespace VRK::Commands

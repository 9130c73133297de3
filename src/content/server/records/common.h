#pragma once

#include "platform/serial/record.h"

/// The shapes of the content API's JSON. Each member is spelled as its key is. A list is `std::optional` only where an
/// absent one means something else than an empty one, and a record is shared where the client's models keep it.
namespace VRK::Server {

struct ResponseBase {
    bool Success = false;
    std::string ErrorMessage;
    /// Culture code to message.
    std::map<std::string, std::string> LocalizedError;

    VRK_RECORD(ResponseBase, (), Success, ErrorMessage, LocalizedError)
};

struct LocalName {
    std::string Culture;
    std::string Name;

    VRK_RECORD(LocalName, (), Culture, Name)
};

} // namespace VRK::Server

#pragma once

#include "platform/serial/record.h"

namespace VRK::Server {

/// A server need not say more than that all went well, so only an outright no counts as one; but it must say that much.
struct FeedbackResponse {
    bool Success = true;

    VRK_RECORD(FeedbackResponse, (), Success)
};

} // namespace VRK::Server

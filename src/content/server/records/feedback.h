#pragma once

#include "platform/serial/record.h"

namespace VRK::Server {

/// A server need not say more than its status, so only an outright no counts as one.
struct FeedbackResponse {
    bool Success = true;

    VRK_RECORD(FeedbackResponse, (), Success)
};

} // namespace VRK::Server

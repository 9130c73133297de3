#pragma once

#include "content/server/records/common.h"

namespace VRK::Server {

/// What the address of a hosted video answers.
struct HostedVideo {
    std::string StreamUrl;

    VRK_RECORD(HostedVideo, (), StreamUrl)
};

/// A picture that the camera can recognize. The recognition service answers with a list of these.
struct RecognitionTarget {
    /// The id of its asset, a hyphen, and any text.
    std::string Name;
    std::string Metadata;
    std::string ImageUrl;

    VRK_RECORD(RecognitionTarget, (), Name, Metadata, ImageUrl)
};

} // namespace VRK::Server

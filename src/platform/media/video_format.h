#pragma once

#include <cmath>
#include <optional>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/files.h"
#include "platform/math/vector.h"

namespace VRK {

/// Where a video is. A file is never taken for an address, nor an address for a file, and neither kind of video can
/// make the decoder open anything else.
struct VideoSource {
    static VideoSource File(const Path& file) { return {file.string(), false}; }
    /// Only http and https can be opened.
    static VideoSource Web(std::string address) { return {std::move(address), true}; }

    std::string location;
    bool isOnWeb = false;
};

struct VideoInfo {
    /// Of the pictures as they are delivered: with square pixels, and no larger than a screen needs.
    Vector2Int size;
    /// In seconds.
    double duration = 0;
    double frameRate = 25;
    bool hasSound = false;

    std::int64_t FrameCount() const { return std::llround(duration * frameRate); }
};

/// Of an MP4 file with H.264 pictures and AAC sound.
struct VideoEncoding {
    /// Both sides must be even.
    Vector2Int size;
    int frameRate = 25;
    int bitRate = 5'000'000;
    int secondsBetweenKeyFrames = 1;
    std::optional<AudioFormat> sound;
};

} // namespace VRK

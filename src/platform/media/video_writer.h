#pragma once

#include "platform/media/codecs.h"
#include "platform/render/picture.h"

namespace VRK {

/// Writes an MP4 file. Every call blocks, and throws on failure.
class VideoWriter {
public:
    VideoWriter(const Path& file, const VideoEncoding& encoding)
        : _encoder(ICodecs::Load().Encode(file, encoding)), _frameRate(encoding.frameRate) {}

    /// The picture shows from that time until the next. One that falls in the same frame as the last is left out.
    void Add(const Picture& picture, double time);
    /// Follows the sound added before.
    void AddSound(std::span<const std::int16_t> samples) { _encoder->AddSound(samples); }
    /// Until this has returned, the file is no video.
    void Finish() { _encoder->Finish(); }

private:
    std::unique_ptr<IEncoder> _encoder;
    int _frameRate;
    std::int64_t _lastFrame = -1;
};

} // namespace VRK

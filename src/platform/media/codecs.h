#pragma once

#include <memory>
#include <span>
#include <stop_token>

#include "platform/base/plugin.h"
#include "platform/media/video_format.h"

// What the media plug-in offers. Every call may block, and throws on failure. Pictures are RGBA with the bottom row
// first, and times are seconds from the video's start.

namespace VRK {

/// A piece of a video's sound.
struct SoundChunk {
    static constexpr AudioFormat Format{.sampleRate = 48000, .channels = 2};

    /// In samples from the video's start.
    std::int64_t start = 0;
    Samples samples;

    std::int64_t End() const { return start + std::ssize(samples); }
    double EndTime() const { return static_cast<double>(End()) / Format.channels / Format.sampleRate; }
};

class IDecoder {
public:
    virtual ~IDecoder() = default;

    virtual const VideoInfo& Info() const = 0;
    /// Goes on to the next picture and gives its time. At the end it gives none, and stays on the last.
    virtual std::optional<double> NextPicture() = 0;
    virtual void CopyPicture(std::span<std::uint8_t> pixels) = 0;
    /// None at the end, and also when the next sound lies far beyond the pictures taken so far.
    virtual std::optional<SoundChunk> NextSound() = 0;
    /// Makes the next picture the one that shows at that time.
    virtual void Seek(double time) = 0;
};

class IEncoder {
public:
    virtual ~IEncoder() = default;

    /// Frame numbers must rise. A picture shows until the next.
    virtual void AddPicture(std::span<const std::uint8_t> pixels, std::int64_t frame) = 0;
    /// Follows the sound added before.
    virtual void AddSound(std::span<const std::int16_t> samples) = 0;
    /// Until this has returned, the file is no video.
    virtual void Finish() = 0;
};

struct DecoderOptions {
    bool wantsSound = false;
    /// Makes a call that waits for the network throw.
    std::stop_token stop;
};

class ICodecs {
public:
    virtual ~ICodecs() = default;

    static const ICodecs& Load() { return LoadPlugin<ICodecs>("media"); }

    virtual std::unique_ptr<IDecoder> Decode(const VideoSource& source, DecoderOptions options) const = 0;
    virtual std::unique_ptr<IEncoder> Encode(const Path& file, const VideoEncoding& encoding) const = 0;
};

} // namespace VRK

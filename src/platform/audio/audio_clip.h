#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace VRK {

/// Sound is signed 16-bit samples. A frame is one sample for each channel, side by side.
using Samples = std::vector<std::int16_t>;

struct AudioFormat {
    int sampleRate = 44100;
    int channels = 1;

    /// Throws for a rate or a number of channels that no real sound has.
    void Check() const;
    double SecondsOf(std::size_t sampleCount) const { return static_cast<double>(sampleCount) / channels / sampleRate; }
    /// Of whole frames.
    std::size_t SamplesIn(double seconds) const { return static_cast<std::size_t>(seconds * sampleRate) * channels; }
};

/// A sound in memory, held by `shared_ptr`. It never changes, and may be made on any thread. Whatever makes one throws
/// for data that is damaged or absurdly long.
class AudioClip {
public:
    AudioClip(Samples samples, AudioFormat format);

    /// Reads an Ogg Vorbis file, or a WAV file of 16-bit samples.
    static std::shared_ptr<AudioClip> Decode(std::string_view file);
    /// Reads bare little-endian samples.
    static std::shared_ptr<AudioClip> FromPcm(std::string_view bytes, AudioFormat format);

    const AudioFormat& Format() const { return _format; }
    std::span<const std::int16_t> GetSamples() const { return _samples; }
    /// In seconds.
    float Length() const { return static_cast<float>(_format.SecondsOf(_samples.size())); }

private:
    Samples _samples;
    AudioFormat _format;
};

} // namespace VRK

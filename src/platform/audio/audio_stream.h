#pragma once

#include "platform/audio/audio_clip.h"

namespace VRK {

class Speaker;
struct Voice;

/// Sound that is played as it is written, such as a video's. Its writer keeps the time, and stays a little ahead. With
/// no sound device, or on a virtual clock, what is written is dropped. For the main thread only.
class AudioStream {
public:
    /// The first stream opens the sound device. Throws for a format that no real sound has.
    explicit AudioStream(AudioFormat format);
    AudioStream(const AudioStream&) = delete;
    AudioStream& operator=(const AudioStream&) = delete;
    ~AudioStream();

    /// Whole frames, to be played after what was written before.
    void Write(std::span<const std::int16_t> samples);
    /// Says that nothing follows, so that the last few samples are not held back for smoothing.
    void Finish();
    /// Drops what has not been played.
    void Clear();

    void SetPaused(bool isPaused);
    /// In 0..1.
    void SetVolume(float volume);

private:
    template <class Edit>
    void Change(Edit edit);

    std::shared_ptr<Speaker> _speaker;
    std::unique_ptr<Voice> _voice; ///< Null without a speaker.
};

} // namespace VRK

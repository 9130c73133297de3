#pragma once

#include <optional>

#include "platform/audio/audio_stream.h"
#include "platform/base/event.h"
#include "platform/scene/component.h"

namespace VRK {

/// Plays one clip at a time. It goes by the runtime's real time, so it behaves the same with no sound device. Disabling
/// it, or its object, stops it.
class AudioSource final : public Component {
public:
    /// The clip has played to its end. Stopping it does not count.
    Event<> Ended;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// Stops what is playing. Null removes the clip.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    /// Goes on from the position, or from the start after the end. Does nothing without a clip, or while disabled.
    void Play();
    void Pause();
    /// Also goes back to the start.
    void Stop();

    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }
    bool HasEnded() const { return _state == State::Ended; }
    /// In seconds. After the end it stays at the clip's length.
    float Position() const;

private:
    enum class State { Stopped, Playing, Paused, Ended };

    void OnUpdate() override;
    void OnDisabled() override { Stop(); }

    void WriteAhead();

    std::shared_ptr<const AudioClip> _clip;
    std::optional<AudioStream> _stream;
    State _state = State::Stopped;
    float _restingPosition = 0;
    double _startTime = 0;    ///< When the clip would have begun, had it never been paused.
    std::size_t _written = 0; ///< How many of the clip's samples are behind the stream.

    VRK_COMPONENT(AudioSource, Component)
};

} // namespace VRK

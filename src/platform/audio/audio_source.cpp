#include "platform/audio/audio_source.h"

#include "platform/scene/component_type.h"
#include "platform/scene/runtime.h"
#include "platform/scene/time.h"

namespace VRK {

VRK_REGISTER_COMPONENT(AudioSource);

namespace {

/// In seconds: how long a frame may take before the sound breaks off.
constexpr double Lead = 1;

} // namespace

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    if (!_clip || !IsActiveAndEnabled() || IsPlaying()) return;
    if (HasEnded()) Stop();

    _state = State::Playing;
    _startTime = Time::RealNow() - _restingPosition;
    if (!_stream) _stream.emplace(_clip->Format());
    _stream->SetPaused(false);
    WriteAhead();
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _restingPosition = Position();
    _state = State::Paused;
    _stream->SetPaused(true);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _restingPosition = 0;
    _written = 0;
    _stream.reset();
}

float AudioSource::Position() const {
    if (!IsPlaying()) return _restingPosition;
    return std::min(static_cast<float>(Time::RealNow() - _startTime), _clip->Length());
}

void AudioSource::OnUpdate() {
    if (!IsPlaying()) return;
    WriteAhead();
    // At rest the loop would otherwise sleep past what was written ahead, and past the end.
    if (const double left = _clip->Length() - Position(); left > 0)
        return Runtime::Current().WakeIn(std::min(left, Lead / 2));

    // The stream stays, since the device is a little behind the clock.
    _restingPosition = _clip->Length();
    _state = State::Ended;
    Ended.Fire();
}

void AudioSource::WriteAhead() {
    const std::span samples = _clip->GetSamples();
    const std::size_t from = std::max(_written, _clip->Format().SamplesIn(Position()));
    const std::size_t to = std::min(samples.size(), _clip->Format().SamplesIn(Position() + Lead));
    if (from >= to) return;

    _stream->Write(samples.subspan(from, to - from));
    _written = to;
    if (to == samples.size()) _stream->Finish();
}

} // namespace VRK

#include "platform/media/video_player.h"

#include "platform/media/video_feed.h"
#include "platform/scene/component_type.h"
#include "platform/scene/time.h"

namespace VRK {

namespace {

/// How far time may run beyond the last picture before it waits.
constexpr double Slack = 0.1;
constexpr double SlackWhenSkipping = 0.5;
/// In real seconds: more than a slow frame takes.
constexpr double SoundLead = 0.2;

std::int64_t SampleAt(double time) {
    return static_cast<std::int64_t>(SoundChunk::Format.SamplesIn(time));
}

} // namespace

VRK_REGISTER_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(VideoSource source) {
    Close();
    _texture.reset();
    _feed = std::make_unique<VideoFeed>(std::move(source), _skipsFrames);
    SetWaiting(true);
}

void VideoPlayer::Close() {
    Pause();
    SetWaiting(false);
    _feed.reset();
    _info.reset();
    _position = 0;
}

void VideoPlayer::Play() {
    if (_info && _position >= _info->duration && _info->duration > 0) Seek(0);
    _isPlaying = _feed != nullptr;
}

void VideoPlayer::Pause() {
    _isPlaying = false;
    _sound.reset();
}

void VideoPlayer::Seek(double time) {
    if (!_info) return;
    _position = std::clamp(time, 0.0, _info->duration);
    _feed->Seek(_position);
    SetWaiting(true);
}

std::int64_t VideoPlayer::Frame() const {
    if (_position >= Info().duration) return Info().FrameCount();
    return static_cast<std::int64_t>(_position * Info().frameRate + 1e-6);
}

void VideoPlayer::SetSpeed(float speed) {
    _speed = std::clamp(speed, MinSpeed, MaxSpeed);
    _sound.reset();
}

void VideoPlayer::OnUpdate() {
    if (!_feed) return;

    const VideoFeed::Status status = _feed->GetStatus();
    if (status.failure) {
        Close();
        return Failed.Fire(*status.failure);
    }
    if (!status.readyUntil) return;

    if (!_info) {
        _info = status.info;
        ShowPicture();
        return Prepared.Fire();
    }

    const double slack = _skipsFrames ? SlackWhenSkipping : Slack;
    Advance(status.hasAllPictures ? std::numeric_limits<double>::max() : *status.readyUntil + slack);
    ShowPicture();
    if (_isPlaying && status.end && _position >= *status.end) {
        _position = _info->duration = std::max(_info->duration, *status.end);
        Pause();
        Ended.Fire();
    }
}

void VideoPlayer::Advance(double limit) {
    const bool wasWaiting = IsWaiting();
    SetWaiting(_isPlaying && _position >= limit);
    if (!_isPlaying || IsWaiting()) return;

    const double wanted = _position + (wasWaiting ? 0 : Time::RealDelta() * _speed);
    if (wanted > limit) _sound.reset();
    _position = std::min(wanted, limit);
    WriteSoundAhead();
}

void VideoPlayer::ShowPicture() {
    std::optional<Picture> picture = _feed->TakePicture(_position);
    if (!picture) return;
    if (_texture) return _texture->SetPicture(std::move(*picture));
    _texture = std::make_shared<Texture>(std::move(*picture));
}

void VideoPlayer::WriteSoundAhead() {
    if (!_info->hasSound) return;

    const std::int64_t now = SampleAt(_position);
    if (!_sound || _soundWritten < now) {
        AudioFormat format = SoundChunk::Format;
        format.sampleRate = static_cast<int>(static_cast<float>(format.sampleRate) * _speed);
        _sound.emplace(format);
        _soundWritten = now;
    }
    const std::int64_t until = SampleAt(_position + SoundLead * _speed);
    _sound->Write(_feed->Sound(std::exchange(_soundWritten, until), until));
}

void VideoPlayer::SetWaiting(bool isWaiting) {
    _waiting = isWaiting ? Runtime::Current().MarkBusy() : nullptr;
    if (isWaiting) _sound.reset();
}

} // namespace VRK

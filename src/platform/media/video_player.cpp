/*
 * Each update reads the feed's status, moves `_position` on by real time, shows the picture due
 * there and writes sound a little ahead of it. `_feed` lives from `Open` to `Close`, and `_info`
 * is set only once the first picture is ready, so it marks the video as prepared. The position may
 * not pass a limit set by the decoded pictures; at the limit the player waits. A pause, a wait or
 * a change of speed drops the sound stream, and the next write starts a new one at the current
 * position.
 */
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

constexpr AudioFormat Sound = SoundChunk::Format;

/// `count` frames of sound, taken `speed` frames apart from a place that may lie between two. The sound device could be
/// given another rate instead, but its conversion clicks at every write.
Samples SoundAtSpeed(const VideoFeed& feed, double from, int count, double speed) {
    const auto first = static_cast<std::int64_t>(from);
    // Two frames more, because each result blends a frame with the one after it. From 10, with 4
    // frames at speed 1.5, this fetches 10 to 17, and the last result lies between 14 and 15.
    const auto end = static_cast<std::int64_t>(from + count * speed) + 2;
    const Samples source = feed.Sound(first * Sound.channels, end * Sound.channels);

    Samples sound;
    for (int frame = 0; frame < count; ++frame) {
        const double place = from - static_cast<double>(first) + frame * speed;
        const auto before = static_cast<std::size_t>(place) * Sound.channels;
        for (std::size_t index = before; index < before + Sound.channels; ++index) {
            const double sample = std::lerp(source[index], source[index + Sound.channels], place - std::floor(place));
            sound.push_back(static_cast<std::int16_t>(sample));
        }
    }
    return sound;
}

} // namespace

VRK_REGISTER_COMPONENT(VideoPlayer);

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Open(VideoSource source) {
    Close();
    // `Close` leaves the texture, so the last picture stays after a failure; only a new video lets
    // go of it.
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
    // With a duration of 0 the start would count as the end, so that case does not seek.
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
    // Frame 29 at 25 frames a second lies at 1.16, and 1.16 * 25 comes out just below 29. Without
    // the small addition this would give 28.
    return static_cast<std::int64_t>(_position * Info().frameRate + 1e-6);
}

void VideoPlayer::SetSpeed(float speed) {
    _speed = std::clamp(speed, MinSpeed, MaxSpeed);
    _sound.reset();
}

void VideoPlayer::OnUpdate() {
    if (!_feed) return;

    const VideoFeed::Status status = _feed->GetStatus();
    // `status` is a copy, so the reason outlives the feed that `Close` destroys.
    if (status.failure) {
        Close();
        return Failed.Fire(*status.failure);
    }
    // Also the case after a seek: the position stands still until the first picture from there.
    if (!status.readyUntil) return;

    if (!_info) {
        _info = status.info;
        ShowPicture();
        return Prepared.Fire();
    }

    const double slack = _skipsFrames ? SlackWhenSkipping : Slack;
    // With pictures up to 2.0, time stops at 2.1, or at 2.5 when skipping. After the last picture
    // there is no limit, so that longer sound can play out.
    Advance(status.hasAllPictures ? std::numeric_limits<double>::max() : *status.readyUntil + slack);
    ShowPicture();
    if (_isPlaying && status.end && _position >= *status.end) {
        // The position lands exactly on the duration, which is how `Play` knows to start again.
        _position = _info->duration = std::max(_info->duration, *status.end);
        Pause();
        Ended.Fire();
    }
}

void VideoPlayer::Advance(double limit) {
    const bool wasWaiting = IsWaiting();
    SetWaiting(_isPlaying && _position >= limit);
    if (!_isPlaying || IsWaiting()) return;

    // The first step after a wait adds nothing, so the time spent waiting is not jumped over.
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

    const double now = std::floor(_position * Sound.sampleRate);
    // If the position has overtaken what was written, the stream is replaced and starts from now.
    if (!_sound || _soundWritten < now) {
        _sound.emplace(Sound);
        _soundWritten = now;
    }
    // `_soundWritten` counts the video's frames, `count` the device's. At a rate of 48000 and
    // speed 2, a lead of 4800 video frames lasts 2400, so 7200 of the 9600 are written and
    // `_soundWritten` grows by 14400.
    const int count = static_cast<int>(SoundLead * Sound.sampleRate - (_soundWritten - now) / _speed);
    if (count <= 0) return;
    _sound->Write(SoundAtSpeed(*_feed, _soundWritten, count, _speed));
    _soundWritten += count * static_cast<double>(_speed);
}

void VideoPlayer::SetWaiting(bool isWaiting) {
    _waiting = isWaiting ? Runtime::Current().MarkBusy() : nullptr;
    if (isWaiting) _sound.reset();
}

} // namespace VRK

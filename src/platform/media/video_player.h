#pragma once

#include "platform/audio/audio_stream.h"
#include "platform/base/event.h"
#include "platform/media/fwd.h"
#include "platform/media/video_format.h"
#include "platform/render/texture.h"
#include "platform/scene/component.h"
#include "platform/scene/runtime.h"

namespace VRK {

/// Plays a video into a texture, with its sound. It goes by the runtime's real time, and waits where the pictures are
/// slow in coming. Times are in seconds. Disabling it, or its object, closes the video.
class VideoPlayer final : public Component {
public:
    static constexpr float MinSpeed = 0.2f;
    static constexpr float MaxSpeed = 4;

    VideoPlayer();
    ~VideoPlayer() override;

    /// The first picture is in the texture, and `Info` is known.
    Event<> Prepared;
    /// It has played to the end, and is paused there.
    Event<> Ended;
    /// With the reason. The video is closed, and its last picture stays.
    Event<const std::string&> Failed;

    /// Begins to prepare a video, paused at its start.
    void Open(VideoSource source);
    void Close();
    bool IsPrepared() const { return _info.has_value(); }
    VideoInfo Info() const { return _info.value_or(VideoInfo()); }
    /// Each video has its own. Null until one is prepared.
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }

    /// As soon as it is prepared. After the end it starts again.
    void Play();
    void Pause();
    bool IsPlaying() const { return _isPlaying; }
    /// Pictures are due that have not come: it is opening, seeking or held up.
    bool IsWaiting() const { return _waiting != nullptr; }

    double Position() const { return _position; }
    /// Stays within the video. Does nothing until it is prepared.
    void Seek(double time);
    std::int64_t Frame() const;
    void SetFrame(std::int64_t frame) { Seek(static_cast<double>(frame) / Info().frameRate); }

    float Speed() const { return _speed; }
    /// The sound's pitch follows.
    void SetSpeed(float speed);
    /// Whether a slow computer leaves out pictures rather than fall behind. Holds from the next video.
    void SetSkipsFrames(bool skipsFrames) { _skipsFrames = skipsFrames; }

private:
    void OnUpdate() override;
    void OnDisabled() override { Close(); }

    void Advance(double limit);
    void ShowPicture();
    void WriteSoundAhead();
    void SetWaiting(bool isWaiting);

    std::unique_ptr<VideoFeed> _feed;
    std::optional<VideoInfo> _info;
    std::shared_ptr<Texture> _texture;
    std::optional<AudioStream> _sound; ///< Only while time runs evenly. Dropping it silences what was written ahead.
    double _soundWritten = 0;          ///< Up to which of the video's frames of sound.
    Runtime::BusyToken _waiting;
    double _position = 0;
    float _speed = 1;
    bool _isPlaying = false;
    bool _skipsFrames = true;

    VRK_COMPONENT(VideoPlayer, Component, _skipsFrames)
};

} // namespace VRK

#pragma once

#include <deque>

#include "platform/media/plugin/ffmpeg.h"

namespace VRK::Ffmpeg {

/// One of a video's streams, with its codec and the packets that were read while looking for the other's.
struct Track {
    explicit operator bool() const { return stream != nullptr; }

    AVStream* stream = nullptr;
    Owned<AVCodecContext> codec;
    std::deque<Owned<AVPacket>> waiting;
};

/// Opens a video, and lets its pictures and its sound be decoded each at their own pace.
class Demuxer {
public:
    Demuxer(const VideoSource& source, DecoderOptions options);

    Track pictures;
    Track sound;

    /// False at the track's end, and for sound that cannot be reached without holding back too many pictures.
    bool Decode(Track& track, AVFrame& frame);
    /// To the key frame before that time.
    void Seek(double time);

    /// None for a frame without a stamp.
    std::optional<double> TimeOf(const Track& track, std::int64_t stamp) const;
    double Duration() const;
    double FrameRate() const;

private:
    struct Close {
        void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    };

    void Open(const VideoSource& source);
    Track OpenTrack(AVMediaType type);
    void ReadPacket();
    double StartTime() const;

    std::stop_token _stop;
    std::unique_ptr<AVFormatContext, Close> _input;
    double _readUntil = 0;
    bool _isAllRead = false;
};

} // namespace VRK::Ffmpeg

#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/media/video_reader.h"

namespace VRK {

/// Decodes a video on a thread of its own, a little ahead of where it is being played.
class VideoFeed {
public:
    struct Status {
        /// Known once the video is open.
        std::optional<VideoInfo> info;
        /// The time up to which there are pictures. None until the first after opening or seeking.
        std::optional<double> readyUntil;
        bool hasAllPictures = false;
        /// Where pictures and sound end, once all is decoded.
        std::optional<double> end;
        /// Why nothing more will come.
        std::optional<std::string> failure;
    };

    /// With `skipsFrames`, a picture that is already late is not prepared for showing.
    VideoFeed(VideoSource source, bool skipsFrames);

    Status GetStatus() const;
    void Seek(double time);
    /// The picture to show at that time, unless it has been taken already. The first one is always due.
    std::optional<Picture> TakePicture(double time);
    /// The sound between two samples of `SoundChunk::Format`, silent where there is none.
    Samples Sound(std::int64_t from, std::int64_t to) const;

private:
    struct Shared {
        Status status;
        std::deque<VideoFrame> pictures;
        std::deque<SoundChunk> sound;
        double position = 0;
        bool isFirstTaken = false;
        std::optional<double> seekTime;
    };

    void Run(const VideoSource& source, const std::stop_token& stop);
    void DecodePicture(IDecoder& decoder);
    void DecodeSound(IDecoder& decoder);
    bool HasWork() const;
    bool LacksSound() const;

    bool _skipsFrames;
    double _lastPreparedTime = 0;

    mutable std::mutex _mutex;
    Shared _shared;
    std::condition_variable_any _changed;
    std::jthread _thread;
};

} // namespace VRK

#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/media/video_reader.h"

namespace VRK {

/// Writes pictures and sound to an MP4 file as they happen, on a thread of its own. Times are seconds from the start,
/// and the video keeps to them however few pictures it gets. Dropping it unfinished leaves a file that is no video.
class VideoRecorder {
public:
    VideoRecorder(Path file, const VideoEncoding& encoding);

    /// False until the next frame is due, and while the encoder is behind.
    bool WantsPicture(double time) const;
    void AddPicture(Picture picture, double time);
    /// What was heard up to that time, which may be nothing. Silence stands in for what is missing.
    void AddSound(const Samples& samples, double time);
    /// Then nothing more is written, and `Finish` throws the reason.
    bool HasFailed() const;

    /// Waits until the file is whole, and may be called from any thread. Throws when it could not be written.
    void Finish(double time);

private:
    struct Work {
        std::deque<VideoFrame> pictures;
        Samples sound;
        std::optional<double> endTime;
    };

    std::int64_t FrameAt(double time) const { return std::llround(time * _encoding.frameRate); }
    void Write(const Path& file, const std::stop_token& stop);

    VideoEncoding _encoding;
    std::int64_t _lastFrame = -1;
    std::size_t _soundLength = 0;

    mutable std::mutex _mutex; ///< Guards the next two.
    Work _work;
    std::exception_ptr _failure;
    std::condition_variable_any _workAdded;
    std::jthread _thread;
};

} // namespace VRK

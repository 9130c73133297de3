/*
 * Callers queue pictures and sound in `_work`, and the writer thread swaps the whole batch out
 * under the lock, then encodes it without holding the lock. `Finish` adds the end time, which
 * marks the last batch, then joins the thread and rethrows what went wrong there.
 */
#include "platform/media/video_recorder.h"

#include "platform/media/video_writer.h"

namespace VRK {

namespace {

constexpr std::size_t MaxWaitingPictures = 6;
/// A microphone delivers in bursts, so a short lag is no gap.
constexpr double MaxSoundLag = 0.25;

} // namespace

VideoRecorder::VideoRecorder(Path file, const VideoEncoding& encoding)
    : _encoding(encoding), _thread([this, file = std::move(file)](const std::stop_token& stop) {
          try {
              Write(file, stop);
          } catch (...) {
              const std::scoped_lock lock(_mutex);
              _failure = std::current_exception();
          }
      }) {}

bool VideoRecorder::WantsPicture(double time) const {
    const std::scoped_lock lock(_mutex);
    // At 25 frames a second, 0.05 rounds to frame 1, so it is refused after a picture at 0.04.
    return FrameAt(time) > _lastFrame && _work.pictures.size() < MaxWaitingPictures;
}

void VideoRecorder::AddPicture(Picture picture, double time) {
    const std::scoped_lock lock(_mutex);
    _work.pictures.push_back({std::move(picture), _lastFrame < 0 ? 0 : time}); // A video cannot begin with a gap.
    _lastFrame = FrameAt(time);
    _workAdded.notify_one();
}

void VideoRecorder::AddSound(const Samples& samples, double time) {
    if (!_encoding.sound) return;

    const std::size_t due = _encoding.sound->SamplesIn(time);
    const std::size_t heard = _soundLength + samples.size();
    // Silence goes before the new samples, so that they end at `time`. With 1.5 seconds heard by
    // 2.0, half a second is added; with 1.8 heard, none.
    const std::size_t silence = heard + _encoding.sound->SamplesIn(MaxSoundLag) < due ? due - heard : 0;
    _soundLength = heard + silence;

    const std::scoped_lock lock(_mutex);
    _work.sound.insert(_work.sound.end(), silence, 0);
    // Nobody is woken: sound waits for the next picture or for `Finish`.
    _work.sound.insert(_work.sound.end(), samples.begin(), samples.end());
}

bool VideoRecorder::HasFailed() const {
    const std::scoped_lock lock(_mutex);
    return _failure != nullptr;
}

void VideoRecorder::Finish(double time) {
    {
        const std::scoped_lock lock(_mutex);
        const std::size_t due = _encoding.sound ? _encoding.sound->SamplesIn(time) : 0;
        if (due > _soundLength) _work.sound.insert(_work.sound.end(), due - _soundLength, 0);
        _work.endTime = time;
        _workAdded.notify_one();
    }
    // The lock must be released by now, since the writer needs it to fetch the last batch.
    _thread.join();
    if (_failure) std::rethrow_exception(_failure);
}

void VideoRecorder::Write(const Path& file, const std::stop_token& stop) {
    VideoWriter writer(file, _encoding);
    Picture last(_encoding.size);
    Work work;
    while (!work.endTime) {
        {
            std::unique_lock lock(_mutex);
            // False means a stop with nothing queued. Returning here skips `writer.Finish`.
            if (!_workAdded.wait(lock, stop, [this] { return !_work.pictures.empty() || _work.endTime; })) return;
            work = std::exchange(_work, {});
        }
        for (VideoFrame& frame : work.pictures) {
            writer.Add(frame.picture, frame.time);
            last = std::move(frame.picture);
        }
        writer.AddSound(work.sound);
    }
    // Repeats the last picture in the final frame, so that the video lasts until its end: 10
    // seconds at 25 frames a second gives 9.96, frame 249. The writer drops it if that frame is
    // already there.
    writer.Add(last, std::max(*work.endTime - 1.0 / _encoding.frameRate, 0.0));
    writer.Finish();
}

} // namespace VRK

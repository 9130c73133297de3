/*
 * Runs a decoder on a worker thread that fills two queues in `_shared`, pictures and sound chunks,
 * while the playing side empties them. `TakePicture` moves the position on, which makes room and
 * so wakes the worker through `_changed`. `_mutex` guards `_shared` and is released during decoder
 * calls, so the player never waits for a decode. `Seek` replaces the shared state and leaves a
 * `seekTime`, which tells the worker to throw away what it was just decoding.
 */
#include "platform/media/video_feed.h"

#include "platform/base/error.h"

namespace VRK {

namespace {

constexpr std::size_t PicturesAhead = 4;
constexpr double SoundAhead = 1;
/// However late the decoder is, the picture moves this often.
constexpr double LongestSkip = 0.25;

} // namespace

// `_thread` is the last member, so it starts when the rest is built and is stopped and joined
// before the rest is destroyed. An exception that left the thread would end the program, so it
// becomes the failure status.
VideoFeed::VideoFeed(VideoSource source, bool skipsFrames)
    : _skipsFrames(skipsFrames), _thread([this, source = std::move(source)](const std::stop_token& stop) {
          try {
              Run(source, stop);
          } catch (...) {
              const std::scoped_lock lock(_mutex);
              _shared.status.failure = MessageOf(std::current_exception());
          }
      }) {}

VideoFeed::Status VideoFeed::GetStatus() const {
    const std::scoped_lock lock(_mutex);
    return _shared.status;
}

void VideoFeed::Seek(double time) {
    const std::scoped_lock lock(_mutex);
    // Queues, `readyUntil`, `hasAllPictures` and `end` start afresh. `isFirstTaken` is false
    // again, so the next picture is due whatever its time.
    _shared = {
        .status = {.info = _shared.status.info, .failure = _shared.status.failure}, .position = time, .seekTime = time};
    _changed.notify_one();
}

std::optional<Picture> VideoFeed::TakePicture(double time) {
    const std::scoped_lock lock(_mutex);
    std::optional<Picture> due;
    auto& pictures = _shared.pictures;
    // Of several due pictures the last wins: with 0.00, 0.04 and 0.08 queued, time 0.05 returns
    // 0.04 and leaves 0.08. An empty queue does not use up the first-picture flag.
    while (!pictures.empty() && (!std::exchange(_shared.isFirstTaken, true) || pictures.front().time <= time)) {
        due = std::move(pictures.front().picture);
        pictures.pop_front();
    }
    // The last chunk stays, to tell how far the sound has come.
    while (_shared.sound.size() > 1 && _shared.sound.front().EndTime() < time) _shared.sound.pop_front();
    _shared.position = time;
    if (HasWork()) _changed.notify_one();
    return due;
}

Samples VideoFeed::Sound(std::int64_t from, std::int64_t to) const {
    Samples samples(static_cast<std::size_t>(to - from));
    const std::scoped_lock lock(_mutex);
    for (const SoundChunk& chunk : _shared.sound) {
        // Copies the overlap only: for 100 to 200 and a chunk of 150 to 250, 50 samples land at
        // offset 50. A chunk outside the range gives a count of zero or less.
        const std::int64_t first = std::max(from, chunk.start);
        const std::int64_t count = std::min(to, chunk.End()) - first;
        if (count > 0)
            std::copy_n(chunk.samples.begin() + (first - chunk.start), count, samples.begin() + (first - from));
    }
    return samples;
}

void VideoFeed::Run(const VideoSource& source, const std::stop_token& stop) {
    const auto decoder = ICodecs::Load().Decode(source, {.wantsSound = true, .stop = stop});
    std::unique_lock lock(_mutex);
    _shared.status.info = decoder->Info();

    // The wait also returns true when there is work although a stop was requested, hence the
    // second check.
    while (_changed.wait(lock, stop, [this] { return HasWork(); }) && !stop.stop_requested()) {
        // Cleared here, so a `seekTime` found after decoding means a newer seek.
        const auto seekTime = std::exchange(_shared.seekTime, std::nullopt);
        const bool wantsPicture = !_shared.status.hasAllPictures;
        lock.unlock();
        if (seekTime) decoder->Seek(*seekTime);
        DecodeSound(*decoder);
        if (wantsPicture) DecodePicture(*decoder);
        lock.lock();
    }
}

void VideoFeed::DecodePicture(IDecoder& decoder) {
    const auto time = decoder.NextPicture();

    std::unique_lock lock(_mutex);
    // The picture belongs to the place before the seek and must not enter the new queue.
    if (_shared.seekTime) return;
    if (!time) {
        if (!_shared.status.readyUntil) throw Error("None of the video's pictures can be decoded");
        _shared.status.hasAllPictures = true;
        return;
    }

    const double shownUntil = *time + 1 / decoder.Info().frameRate;
    // At 25 frames a second a picture at 1.00 shows until 1.04, so it is late at position 1.10. It
    // is then copied only if the last one copied lies before 0.75.
    const bool isLate = _shared.isFirstTaken && shownUntil < _shared.position;
    if (!_skipsFrames || !isLate || *time > _lastPreparedTime + LongestSkip) {
        lock.unlock();
        Picture picture = PictureOf(decoder);
        lock.lock();
        if (_shared.seekTime) return;
        _shared.pictures.push_back({std::move(picture), *time});
        _lastPreparedTime = *time;
    }
    // Moves on for skipped pictures too, or the player would wait for them.
    _shared.status.readyUntil = shownUntil;
}

void VideoFeed::DecodeSound(IDecoder& decoder) {
    for (std::unique_lock lock(_mutex); LacksSound();) {
        lock.unlock();
        std::optional<SoundChunk> chunk = decoder.NextSound();
        lock.lock();
        if (_shared.seekTime) return;
        if (chunk) {
            _shared.sound.push_back(std::move(*chunk));
            continue;
        }
        // No more sound and no more pictures: only now is the end known. `readyUntil` is set
        // whenever `hasAllPictures` is.
        if (_shared.status.hasAllPictures) {
            const double soundEnd = _shared.sound.empty() ? 0 : _shared.sound.back().EndTime();
            _shared.status.end = std::max(*_shared.status.readyUntil, soundEnd);
        }
        return;
    }
}

// Sound is topped up along with each picture, and by itself only once the pictures are at an end.
bool VideoFeed::HasWork() const {
    if (_shared.seekTime) return true;
    return _shared.status.hasAllPictures ? !_shared.status.end && LacksSound()
                                         : _shared.pictures.size() < PicturesAhead;
}

bool VideoFeed::LacksSound() const {
    const double nextPicture = _shared.status.hasAllPictures ? 0 : _shared.status.readyUntil.value_or(0);
    // With the position at 2.0 and pictures up to 2.16, sound is wanted up to 3.16.
    const double wanted = std::max(_shared.position, nextPicture) + SoundAhead;
    return _shared.sound.empty() || _shared.sound.back().EndTime() < wanted;
}

} // namespace VRK

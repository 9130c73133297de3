/*
 * Decodes picture files on worker threads within a budget of memory. A source is registered under
 * an id, queued once it is wanted or waited for, decoded with the lock released, and then keeps
 * its result until that is taken. Its bytes count against the budget from the start of decoding
 * until it is let go or destroyed, and workers sleep while the next picture does not fit. One
 * mutex guards this state and one condition variable serves all waiters, so each waiter tests a
 * condition of its own. Sources own the decoder, which holds plain pointers back to them.
 */
#include "platform/render/picture_decoder.h"

#include <atomic>

#include "platform/base/log.h"

namespace VRK {
namespace {

// Each level has a quarter of the pixels of the one above, and 1/4 + 1/16 + ... comes to a third:
// 1024x1024 in RGBA takes 4,194,304 bytes, or 5,592,405 with levels.
std::size_t LevelBytes(Vector2Int size, int bytesPerPixel, bool hasLevels) {
    const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * bytesPerPixel;
    return hasLevels ? bytes + bytes / 3 : bytes;
}

} // namespace

/// Its fields but `_isDone` are the decoder's, under its lock.
class PictureDecoder::Entry : public PictureSource {
public:
    // An entry moves forwards through these and does not return, so a file is decoded at most
    // once.
    enum class State { Unwanted, Queued, Decoding, Done };

    Entry(std::shared_ptr<PictureDecoder> decoder, std::uint64_t id, std::string file, Vector2Int size,
          PixelFormat format, bool hasLevels, std::string name)
        : file(std::move(file)),
          size(size),
          format(format),
          hasLevels(hasLevels),
          name(std::move(name)),
          id(id),
          _decoder(std::move(decoder)) {}

    // The id must leave the queue along with the map, since the workers look up queued ids with
    // `at`, which throws for a missing one. The lock ends with this body, before `_decoder` is let
    // go, which may destroy the mutex.
    ~Entry() override {
        PictureDecoder& decoder = *_decoder;
        const std::scoped_lock lock(decoder._lock);
        decoder._entries.erase(id);
        if (state == State::Queued) std::erase(decoder._queue, id);
        decoder._held -= std::exchange(held, 0);
        decoder._changed.notify_all();
    }

    void Want() override {
        const std::scoped_lock lock(_decoder->_lock);
        if (state == State::Unwanted) _decoder->Queue(id, false);
    }

    // Takes no lock, so it can be polled while workers hold it.
    bool IsDone() const override { return _isDone.load(std::memory_order_acquire); }

    void Wait() override {
        PictureDecoder& decoder = *_decoder;
        std::unique_lock lock(decoder._lock);
        if (state == State::Unwanted || (state == State::Queued && !isUrgent)) {
            // An id left in its old place would be in the queue twice, and the second turn would
            // find the file already moved out.
            if (state == State::Queued) std::erase(decoder._queue, id);
            decoder.Queue(id, true);
        }
        // Ends after a failed decoding too, as that also leads to `Done`, with nothing made.
        decoder._changed.wait(lock, [&] { return state == State::Done; });
    }

    // Hands the picture out once; later calls get nothing. The bytes stay counted until
    // `NoteLetGo`, since the picture still exists with the caller.
    std::optional<Made> Take() override {
        const std::scoped_lock lock(_decoder->_lock);
        return std::exchange(made, std::nullopt);
    }

    void NoteLetGo() override {
        const std::scoped_lock lock(_decoder->_lock);
        // Leaving zero behind means that a second call, or the destructor, subtracts nothing more.
        _decoder->_held -= std::exchange(held, 0);
        _decoder->_changed.notify_all();
    }

    // Needs the decoder's lock. An empty `picture` stands for a failed decoding.
    void NoteDone(std::optional<Made> picture) {
        made = std::move(picture);
        state = State::Done;
        _isDone.store(true, std::memory_order_release);
    }

    /// While it decodes: the file, the picture in RGBA and its levels.
    std::size_t DecodingBytes() const { return file.size() + LevelBytes(size, 4, hasLevels); }
    // Must be asked before `Take` empties `made`; a failed picture counts as zero.
    std::size_t MadeBytes() const {
        return made ? LevelBytes(made->picture.Size(), made->picture.BytesPerPixel(), !made->levels.empty()) : 0;
    }

    State state = State::Unwanted;
    bool isUrgent = false;
    std::string file; ///< Until it is decoded.
    const Vector2Int size;
    const PixelFormat format;
    const bool hasLevels;
    const std::string name;
    const std::uint64_t id;
    std::optional<Made> made;
    /// What it counts in the decoder's `_held`.
    std::size_t held = 0;

private:
    std::atomic<bool> _isDone = false;
    std::shared_ptr<PictureDecoder> _decoder;
};

PictureDecoder::~PictureDecoder() {
    {
        const std::scoped_lock lock(_lock);
        // Set under the lock, so that a worker between testing its condition and falling asleep
        // cannot miss it.
        _isStopping = true;
    }
    _changed.notify_all();
    // Joins the threads, each of which first finishes the picture it is on. The lock must be free
    // here, because they need it to leave.
    _workers.clear();
}

std::shared_ptr<PictureSource> PictureDecoder::Add(const std::shared_ptr<PictureDecoder>& decoder, std::string file,
                                                   Vector2Int size, PixelFormat format, bool hasLevels,
                                                   std::string name) {
    const std::scoped_lock lock(decoder->_lock);
    const std::uint64_t id = ++decoder->_lastId;
    auto entry = std::make_shared<Entry>(decoder, id, std::move(file), size, format, hasLevels, std::move(name));
    // A plain pointer, as a shared one would keep the entry and the decoder alive through each
    // other. The entry's destructor removes it.
    decoder->_entries.emplace(id, entry.get());
    return entry;
}

std::size_t PictureDecoder::Held() const {
    const std::scoped_lock lock(_lock);
    return _held;
}

void PictureDecoder::WaitWhileDecoding() const {
    std::unique_lock lock(_lock);
    // The queue is tested as well because a picture may be queued that no worker has picked up
    // yet.
    _changed.wait(lock, [&] { return _decoding == 0 && (_queue.empty() || !HasRoom()); });
}

// The latest urgent picture goes in front of earlier urgent ones; the others keep their order.
void PictureDecoder::Queue(std::uint64_t id, bool isUrgent) {
    Entry& entry = *_entries.at(id);
    entry.state = Entry::State::Queued;
    entry.isUrgent = isUrgent;
    if (isUrgent) {
        _queue.push_front(id);
    } else {
        _queue.push_back(id);
    }
    const auto running = std::ranges::count_if(_workers, [](const Worker& worker) { return !worker.isDone; });
    // A thread is added when none is waiting, up to the number of cores, which may be reported as
    // 0.
    if (_idle == 0 && running < std::max(1u, std::thread::hardware_concurrency())) {
        // A thread that has ended set `isDone` as it let go of the lock for the last time: it is joined at once.
        std::erase_if(_workers, [](const Worker& worker) { return worker.isDone; });
        // The thread keeps a reference to its `Worker`, which a list leaves in place as others
        // come and go.
        Worker& worker = _workers.emplace_back();
        worker.thread = std::jthread([this, &worker] { Work(worker); });
    }
    _changed.notify_all();
}

// Looks at the front alone, so a large picture there holds back smaller ones behind it: with 46
// MiB held of 48, one that needs 4 waits.
bool PictureDecoder::HasRoom() const {
    if (_queue.empty()) return false;
    const Entry& first = *_entries.at(_queue.front());
    // One picture may always be decoded, however large, and one that is waited for has to be.
    return first.isUrgent || _held == 0 || _held + first.DecodingBytes() <= _mostHeld;
}

void PictureDecoder::Work(Worker& self) {
    std::unique_lock lock(_lock);
    while (true) {
        ++_idle;
        // An empty queue also ends the wait, and then the thread: workers sleep for lack of room,
        // not for lack of work. `Queue` starts new ones later.
        _changed.wait(lock, [&] { return _isStopping || _queue.empty() || HasRoom(); });
        --_idle;
        if (_isStopping || _queue.empty()) break;

        const std::uint64_t id = _queue.front();
        _queue.pop_front();
        Entry& entry = *_entries.at(id);
        entry.state = Entry::State::Decoding;
        entry.held = entry.DecodingBytes();
        _held += entry.held;
        ++_decoding;
        // The entry may be destroyed once the lock is released, so what decoding needs is moved or
        // copied out first.
        const std::string file = std::move(entry.file);
        const PixelFormat format = entry.format;
        const bool hasLevels = entry.hasLevels;
        const std::string name = entry.name;
        lock.unlock();

        std::optional<PictureSource::Made> made;
        // An exception that left the thread's function would end the process, so a failure becomes
        // a warning and an empty result.
        try {
            Picture picture = Picture::Decode(file);
            if (format == PixelFormat::Pair) picture = picture.Paired();
            std::vector<Picture> levels = hasLevels ? LevelsBelow(picture) : std::vector<Picture>();
            made = PictureSource::Made{std::move(picture), std::move(levels)};
        } catch (const std::exception& error) {
            Log::Warning("{} is left out: {}", name, error.what());
        }

        lock.lock();
        --_decoding;
        // One whose texture went meanwhile has given back what it held.
        if (const auto found = _entries.find(id); found != _entries.end()) {
            Entry& done = *found->second;
            // Swaps the decoding estimate for the size of the result: a 1024x1024 pair with levels
            // goes from the file plus 5,592,405 bytes to 2,796,202. `NoteDone` must come before
            // `MadeBytes`, which reads what it stores.
            _held -= done.held;
            done.NoteDone(std::move(made));
            done.held = done.MadeBytes();
            _held += done.held;
        }
        _changed.notify_all();
    }
    self.isDone = true;
}

} // namespace VRK

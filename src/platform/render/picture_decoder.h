#pragma once

#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "platform/render/texture.h"

namespace VRK {

/// Decodes the PNG and JPEG files of a model's pictures, each once its texture is first wanted, on as many threads as
/// there are cores, and holds at most `mostHeld` bytes decoded and not yet sent at once: the threads wait for room as
/// the GPU takes the pictures, so that a model of many large pictures never stands decoded whole beside the GPU's
/// copies of them. A picture that a `Screen` waits for, to draw it now, is let through however full the room is. Held
/// by `shared_ptr` by the sources that it makes, and gone, its threads ended, with the last of them.
class PictureDecoder {
public:
    /// In bytes: enough to keep the threads busy while the GPU takes the pictures, some 17 of 1,024 by 1,024 with two
    /// channels and their levels, and a small share of what a model of many pictures holds.
    static constexpr std::size_t MostHeld = std::size_t{48} << 20;

    explicit PictureDecoder(std::size_t mostHeld = MostHeld) : _mostHeld(mostHeld) {}
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;
    ~PictureDecoder();

    /// The source of a picture from `file`, whose `size` has been measured beforehand, turned to `format`
    /// (`PixelFormat::Pair` keeps red and green), with the levels of its mipmap where it has `hasLevels`. A picture
    /// that cannot be decoded is left out with a warning that begins with `name`.
    static std::shared_ptr<PictureSource> Add(const std::shared_ptr<PictureDecoder>& decoder, std::string file,
                                              Vector2Int size, PixelFormat format, bool hasLevels, std::string name);

    /// In bytes: what is being decoded, and what was decoded and not let go.
    std::size_t Held() const;
    /// Waits until no thread decodes: all that was wanted has been made, or what is left waits for room.
    void WaitWhileDecoding() const;

private:
    class Entry;
    struct Worker {
        std::jthread thread;
        bool isDone = false;
    };

    /// Under `_lock`.
    void Queue(std::uint64_t id, bool isUrgent);
    void Work(Worker& self);
    /// Under `_lock`: whether the first in the queue may be decoded now.
    bool HasRoom() const;

    const std::size_t _mostHeld;
    mutable std::mutex _lock;
    mutable std::condition_variable _changed;
    std::unordered_map<std::uint64_t, Entry*> _entries;
    std::uint64_t _lastId = 0;
    std::list<std::uint64_t> _queue;
    std::size_t _held = 0;
    int _decoding = 0;
    int _idle = 0;
    bool _isStopping = false;
    std::list<Worker> _workers;
};

} // namespace VRK

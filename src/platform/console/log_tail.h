#pragma once

#include <deque>
#include <mutex>

#include "platform/base/log.h"

namespace VRK {

/// Keeps the latest entries of the log, from any thread, for as long as it exists.
class LogTail {
public:
    explicit LogTail(std::size_t capacity);

    /// Takes in what has been logged since the last call. False when there was nothing.
    bool Update();
    /// As of the last update, the oldest first. Like `Update` and `Clear`, for the main thread only.
    const std::deque<Log::Entry>& Entries() const { return _entries; }
    void Clear() { _entries.clear(); }

private:
    void Append(std::deque<Log::Entry>& entries, Log::Entry entry) const;

    std::size_t _capacity;
    std::deque<Log::Entry> _entries;
    std::mutex _mutex;
    std::deque<Log::Entry> _incoming;
    Log::Sink _sink; ///< Last, so that it is the first to go.
};

} // namespace VRK

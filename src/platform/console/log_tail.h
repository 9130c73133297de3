#pragma once

#include <deque>
#include <mutex>

#include "platform/base/log.h"

namespace VRK {

/// Keeps the latest entries of the log, from any thread, for as long as it exists.
class LogTail {
public:
    explicit LogTail(std::size_t capacity);

    /// The oldest first.
    std::deque<Log::Entry> Entries() const;
    /// Grows with every change.
    std::uint64_t Revision() const;
    void Clear();

private:
    void Add(const Log::Entry& entry);

    std::size_t _capacity;
    mutable std::mutex _mutex;
    std::deque<Log::Entry> _entries;
    std::uint64_t _revision = 0;
    Log::Sink _sink; ///< Last, so that it is the first to go.
};

} // namespace VRK

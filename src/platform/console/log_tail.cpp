/*
 * Gathers entries in `_incoming` under a mutex as they are logged, and moves them to `_entries` in
 * `Update`, so `_entries` can be read without the lock.
 */
#include "platform/console/log_tail.h"

namespace VRK {

LogTail::LogTail(std::size_t capacity)
    : _capacity(capacity), _sink([this](const Log::Entry& entry) {
          const std::scoped_lock lock(_mutex);
          Append(_incoming, entry);
      }) {}

bool LogTail::Update() {
    const std::scoped_lock lock(_mutex);
    if (_incoming.empty()) return false;

    for (Log::Entry& entry : _incoming) Append(_entries, std::move(entry));
    _incoming.clear();
    return true;
}

// At a capacity of 500, the 501st entry drops the oldest.
void LogTail::Append(std::deque<Log::Entry>& entries, Log::Entry entry) const {
    entries.push_back(std::move(entry));
    if (entries.size() > _capacity) entries.pop_front();
}

} // namespace VRK

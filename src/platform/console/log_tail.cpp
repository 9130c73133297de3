#include "platform/console/log_tail.h"

namespace VRK {

LogTail::LogTail(std::size_t capacity) : _capacity(capacity), _sink([this](const Log::Entry& entry) { Add(entry); }) {}

std::deque<Log::Entry> LogTail::Entries() const {
    const std::scoped_lock lock(_mutex);
    return _entries;
}

std::uint64_t LogTail::Revision() const {
    const std::scoped_lock lock(_mutex);
    return _revision;
}

void LogTail::Clear() {
    const std::scoped_lock lock(_mutex);
    _entries.clear();
    ++_revision;
}

void LogTail::Add(const Log::Entry& entry) {
    const std::scoped_lock lock(_mutex);
    _entries.push_back(entry);
    if (_entries.size() > _capacity) _entries.pop_front();
    ++_revision;
}

} // namespace VRK

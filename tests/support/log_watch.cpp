/*
 * Keeps each log entry as a line of text and, from Report level up, also as an exception that
 * fails the test on destruction unless it was taken.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

namespace VRK::Testing {

LogWatch::LogWatch()
    : _sink([this](const Log::Entry& entry) {
          const std::scoped_lock lock(_mutex);
          _text += entry.message + '\n';
          if (entry.level >= Log::Level::Report) _exceptions.push_back(entry.message);
      }) {}

LogWatch::~LogWatch() {
    for (const std::string& message : TakeExceptions()) ADD_FAILURE() << "Unexpected exception: " << message;
}

std::vector<std::string> LogWatch::TakeExceptions() {
    const std::scoped_lock lock(_mutex);
    // Empties the list under the lock, so a message is handed out once.
    return std::exchange(_exceptions, {});
}

std::string LogWatch::Text() const {
    const std::scoped_lock lock(_mutex);
    return _text;
}

} // namespace VRK::Testing

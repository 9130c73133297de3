#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace VRK::Testing {

/// Keeps what is logged, and fails the test for every logged report or exception that it did not take.
class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    /// The messages of the reports and exceptions logged since the last call, which now count as expected.
    std::vector<std::string> TakeExceptions();
    /// Everything logged so far, a line each.
    std::string Text() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _exceptions;
    std::string _text;
    Log::Sink _sink;
};

} // namespace VRK::Testing

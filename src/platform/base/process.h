#pragma once

#include <string>
#include <vector>

namespace VRK {

/// What a program that was run to its end printed, and how it ended.
struct ProcessOutput {
    /// Its own exit code, or 128 and the signal's number where a signal ended it.
    int exitCode = 0;
    std::string standardOutput;
};

/// Runs `arguments[0]`, found on the path unless it is one, with the rest as its arguments, with no shell between, and
/// waits for it to end. Its standard error is ours; it inherits no other open file. Throws where it cannot be started.
ProcessOutput RunProcess(const std::vector<std::string>& arguments);

} // namespace VRK

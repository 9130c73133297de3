/*
 * Runs a command under `timeout`, which kills it after 60 seconds, and throws when it fails.
 */
#include "server/media/program.h"

#include "platform/base/error.h"
#include "platform/base/process.h"

namespace VRK::Serving {

void RunProgram(std::vector<std::string> command) {
    // Taken before `timeout` goes in front, so that errors name the program itself.
    const std::string name = command.front();
    command.insert(command.begin(), {"timeout", "--signal=KILL", "60"});
    try {
        if (RunProcess(command).exitCode == 0) return;
    } catch (const std::system_error&) {
        throw Error("{} cannot be started", name);
    }
    throw Error("{} failed", name);
}

} // namespace VRK::Serving

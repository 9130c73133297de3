#include "server/media/program.h"

#include <cerrno>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/error.h"

namespace VRK::Serving {

void RunProgram(std::vector<std::string> command) {
    const std::string name = command.front();
    command.insert(command.begin(), {"timeout", "--signal=KILL", "60"});
    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    // A connection that the child inherited would stay open for as long as it runs.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw Error("{} cannot be started", name);

    int status = -1;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (status != 0) throw Error("{} failed", name);
}

} // namespace VRK::Serving

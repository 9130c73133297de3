/*
 * Starts a child with its standard output on a pipe, collects that output to its end, and then
 * waits for the exit status.
 */
#include "platform/base/process.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace VRK {

ProcessOutput RunProcess(const std::vector<std::string>& arguments) {
    if (arguments.empty()) throw std::invalid_argument("RunProcess needs the program to run");
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps both ends out of children that other threads start meanwhile. The copy
    // that `dup2` makes in our child does not have the flag.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // A connection that the child inherited would stay open for as long as it runs.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the write end stayed open, the loop below would never see the end of the
    // output.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);
    }

    ProcessOutput output;
    char buffer[4096];
    // Reading comes before waiting, because a child that has filled the pipe blocks until someone
    // reads. Zero means that the last write end is closed; an interrupted read is tried again.
    for (ssize_t read = 0; (read = ::read(ends[0], buffer, sizeof buffer)) != 0;) {
        if (read > 0) {
            output.standardOutput.append(buffer, static_cast<std::size_t>(read));
        } else if (errno != EINTR) {
            break;
        }
    }
    close(ends[0]);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by signal 9 gives 137.
    output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return output;
}

} // namespace VRK

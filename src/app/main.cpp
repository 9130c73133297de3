/*
 * Parses the flags into the options, then runs the application until the runtime's loop ends; a
 * failure is printed and gives exit code 1.
 */
#include <CLI/CLI.hpp>

#include "app/application.h"
#include "app/main_flags.h"
#include "platform/device/memory.h"

int main(int argc, char** argv) {
    using namespace VRK;

    ApplicationOptions options;
    CLI::App commandLine("Interactive 3D content for schools.", "varnek");
    commandLine.set_version_flag("--version", ProductVersion());
    AddApplicationFlags(commandLine, options);
    // Returns from main by itself for --help, --version or a bad flag, before a runtime exists.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        TuneAllocator();
        Runtime runtime;
        // Declared after the runtime, so that it is destroyed first.
        const Application application(runtime, options);
        runtime.Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek: {}\n", error.what());
        return 1;
    }
}

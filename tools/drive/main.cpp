/*
 * Starts a local server and the application on top of it, feeds the steps from standard input to
 * the application's driver, and turns the first failure into one line on standard error and exit
 * code 1.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "app/main_flags.h"
#include "drive/driven_application.h"
#include "drive/script.h"

int main(int argc, char** argv) {
    using namespace VRK;

    ApplicationOptions options;
    LocalServer::Options serverOptions{.keepsRequests = false};
    CLI::App commandLine(
        "Runs Varnek with no display, on a virtual clock and with a local server, and carries out the "
        "steps on its standard input.",
        "varnek-drive");
    AddApplicationFlags(commandLine, options);
    commandLine.add_option("--library", serverOptions.libraries, "More content for the local server")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    commandLine.footer("Steps, one a line:\n" + Drive::DescribeSteps());
    // Returns from main by itself for `--help` or a bad flag, before a server or an application
    // exists.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // Declared outside the inner block so that it outlives the application and the server:
        // exceptions logged while these shut down are still counted, and the check after the block
        // reports them.
        const Drive::UnhandledErrors errors;
        {
            const LocalServer server(serverOptions);
            Drive::DrivenApplication application(server, options);
            Drive::RunScript(application.GetDriver(), std::cin, std::cout, errors);
        }
        errors.ThrowIfAny();
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-drive: {}\n", error.what());
        return 1;
    }
}

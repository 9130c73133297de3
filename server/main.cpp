#include <csignal>
#include <cstdio>
#include <filesystem>

#include <CLI/CLI.hpp>

#include "server/local_server.h"

namespace {

/// The port of the application's own settings.
constexpr int DefaultPort = 8470;

/// Keeps the signals that end the program for `sigwait`, in this thread and in those that it starts.
sigset_t HoldEndSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&signals, signal);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// A folder that may not be there yet, but that nothing else stands in the place of.
const CLI::Validator Folder(
    [](const std::string& path) {
        return std::filesystem::exists(path) && !std::filesystem::is_directory(path) ? path + " is a file, not a folder"
                                                                                     : "";
    },
    "DIR");

/// A file to be made in a folder that is there.
const CLI::Validator NewFile(
    [](const std::string& path) {
        if (std::filesystem::is_directory(path)) return path + ": a folder of that name is in the way";
        const VRK::Path folder = std::filesystem::absolute(path).parent_path();
        return std::filesystem::is_directory(folder) ? "" : "there is no folder " + folder.string() + " to write it in";
    },
    "FILE");

void Serve(const VRK::LocalServer::Options& options, const VRK::Path& settingsFile) {
    const sigset_t endSignals = HoldEndSignals();
    const VRK::LocalServer server(options);
    fmt::print("The local content server is at {}, with the users {}.\n", server.Origin(),
               VRK::Join(server.Users(), ", "));
    std::fflush(stdout);
    if (!settingsFile.empty()) server.WriteSettings(settingsFile);

    int received = 0;
    sigwait(&endSignals, &received);
}

} // namespace

int main(int argc, char** argv) {
    VRK::LocalServer::Options options{.port = DefaultPort, .keepsRequests = false};
    VRK::Path settingsFile;

    CLI::App flags("Varnek's local content server. It answers on the loopback interface until it is interrupted.");
    flags.add_option("--library", options.libraries, "A library to serve beside the samples; may be repeated")
        ->type_name("DIR");
    flags.add_option("--port", options.port, "0 for any free port")->check(CLI::Range(0, 65535))->capture_default_str();
    flags.add_option("--data-dir", options.dataFolder, "Where favourites, notes and uploads are kept")->check(Folder);
    flags.add_option("--write-settings", settingsFile, "Once listening, writes a file for `varnek --settings`")
        ->check(NewFile);
    CLI11_PARSE(flags, argc, argv);
    options.hasSpeechKey = !settingsFile.empty(); // The application has no other way to learn it.

    try {
        Serve(options, settingsFile);
    } catch (const std::exception& error) {
        fmt::print(stderr, "varnek-server: {}\n", error.what());
        return 1;
    }
}

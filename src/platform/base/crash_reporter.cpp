/*
 * Listens to the log and appends entries of level Report and above with a UTC time, after moving
 * aside a file that has passed 1 MiB.
 */
#include "platform/base/crash_reporter.h"

#include <ctime>
#include <fstream>

#include <fmt/chrono.h>

namespace VRK {

namespace {
constexpr std::uintmax_t MaxFileSize = 1 << 20;
} // namespace

// _file is declared before _sink, so the path is ready before the first entry can arrive.
CrashReporter::CrashReporter(const Path& folder)
    : _file(folder / "crashes.log"), _sink([this](const Log::Entry& entry) { Record(entry); }) {}

void CrashReporter::Record(const Log::Entry& entry) const {
    if (entry.level < Log::Level::Report) return;

    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    // For a missing file the size comes back as the largest number with the error set, so the
    // error has to be tested as well.
    if (std::filesystem::file_size(_file, error) > MaxFileSize && !error) {
        std::filesystem::rename(_file, Path(_file).replace_extension(".old.log"), error);
    }
    std::ofstream(_file, std::ios::app) << fmt::format("{:%FT%TZ} {}\n", fmt::gmtime(std::time(nullptr)),
                                                       entry.message);
}

} // namespace VRK

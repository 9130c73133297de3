/*
 * Creates the file's directories before opening it, then has a log sink write each entry under the
 * mutex that `Flush` also takes.
 */
#include "platform/console/log_file.h"

namespace VRK {

namespace {

// Indexed by the number of a `Log::Level`, so the order must match.
constexpr const char* LevelNames[] = {"debug", "info", "warning", "error", "report", "exception"};

} // namespace

LogFile::LogFile(Path file)
    : _file(std::move(file)),
      _out((std::filesystem::create_directories(_file.parent_path()), _file), std::ios::trunc),
      _sink([this](const Log::Entry& entry) {
          const std::scoped_lock lock(_mutex);
          _out << '[' << LevelNames[static_cast<int>(entry.level)] << "] " << entry.message << '\n';
      }) {}

void LogFile::Flush() {
    const std::scoped_lock lock(_mutex);
    _out.flush();
}

} // namespace VRK

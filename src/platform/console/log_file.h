#pragma once

#include <fstream>
#include <mutex>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace VRK {

/// Writes every entry of the log to a file, a line each, from any thread, for as long as it exists. The file is begun
/// afresh.
class LogFile {
public:
    explicit LogFile(Path file);

    const Path& File() const { return _file; }
    /// Makes what has been written so far readable in the file.
    void Flush();

private:
    Path _file;
    std::mutex _mutex;
    std::ofstream _out;
    Log::Sink _sink; ///< Last, so that it is the first to go.
};

} // namespace VRK

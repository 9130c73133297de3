#pragma once

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace VRK {

/// Appends every logged report and exception to "crashes.log" in a folder. A file that has grown large is kept once, as
/// "crashes.old.log", so that an error in every frame cannot fill the disk.
class CrashReporter {
public:
    explicit CrashReporter(const Path& folder);

    const Path& File() const { return _file; }

private:
    void Record(const Log::Entry& entry) const;

    Path _file;
    Log::Sink _sink;
};

} // namespace VRK

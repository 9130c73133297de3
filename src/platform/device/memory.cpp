#include "platform/device/memory.h"

#include <algorithm>
#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "platform/base/heap.h"

namespace VRK {

namespace {

/// In bytes, from a line of /proc/self/status such as "VmHWM:  1234 kB"; 0 where there is none.
std::int64_t StatusFigure(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(key) && line.size() > key.size() && line[key.size()] == ':') {
            return std::stoll(line.substr(key.size() + 1)) * 1024;
        }
    }
    return 0;
}

} // namespace

MemoryUse MeasureMemory() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;

    const auto heap = mallinfo2();
    const std::int64_t total = residentPages * sysconf(_SC_PAGESIZE);
    return {
        .total = total,
        .allocated = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
        .heap = static_cast<std::int64_t>(HeapInUse()),
        .peak = std::max(total, StatusFigure("VmHWM")),
    };
}

void ResetPeakMemory() {
    // The heap keeps what was freed (see TuneAllocator); it would count as held from here on.
    malloc_trim(0);
    RestartPeakMemory();
}

void RestartPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void TuneAllocator() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // One heap for all threads, set before any starts. A thread's own arena keeps its top for good, as
    // `malloc_trim` gives back only the main heap's: a picture decoded in the background stayed held after the
    // module had gone, or not, as the loading thread happened to get the one arena or the other.
    mallopt(M_ARENA_MAX, 1);
}

} // namespace VRK

#include "platform/device/memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace VRK {

MemoryUse MeasureMemory() {
    std::int64_t mappedPages = 0;
    std::int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;

    const auto heap = mallinfo2();
    return {
        .total = residentPages * sysconf(_SC_PAGESIZE),
        .allocated = static_cast<std::int64_t>(heap.arena + heap.hblkhd),
        .heap = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd),
    };
}

void TuneAllocator() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

void ReleaseUnusedMemory() {
    malloc_trim(0);
}

} // namespace VRK

#pragma once

#include <cstdint>

namespace VRK {

/// In bytes.
struct MemoryUse {
    /// All that the process holds in main memory.
    std::int64_t total = 0;
    /// What the allocator has taken from the system.
    std::int64_t allocated = 0;
    /// The part of that which is in use.
    std::int64_t heap = 0;
    /// The most that the process has held in main memory, since it started or since `ResetPeakMemory`.
    std::int64_t peak = 0;
};

MemoryUse MeasureMemory();
/// Gives back to the system what the heap holds free, and starts the peak again from what is held now.
void ResetPeakMemory();
/// Starts the peak again from what is held now, giving nothing back.
void RestartPeakMemory();

/// Keeps large blocks in the heap. A software renderer frees and takes them again in every frame, which is three times
/// slower when each goes back to the system.
void TuneAllocator();

} // namespace VRK

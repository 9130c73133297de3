#pragma once

#include <cstddef>

namespace VRK {

/// What the heap has handed out and not had back, in bytes, blocks mapped from the system for it included.
std::size_t HeapInUse();
/// Hands the free parts of the heap back to the system.
void ReleaseUnusedMemory();

} // namespace VRK

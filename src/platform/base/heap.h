#pragma once

#include <cstddef>

namespace VRK {

/// What the heap has handed out and not had back, in bytes, blocks mapped from the system for it included.
std::size_t HeapInUse();

} // namespace VRK

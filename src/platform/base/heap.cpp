#include "platform/base/heap.h"

#include <malloc.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace VRK {

std::size_t HeapInUse() {
#if __has_feature(address_sanitizer)
    // The sanitizer's allocator stands in for the heap, which then holds nothing.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#endif
}

void ReleaseUnusedMemory() {
    malloc_trim(0);
}

} // namespace VRK

/*
 * Measures and trims the C library's heap, and hands out blocks mapped directly from the system,
 * each with its size stored in front.
 */
#include "platform/base/heap.h"

#include <malloc.h>
#include <sys/mman.h>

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
    // Blocks in use inside the heap, plus those that malloc mapped on their own, which the first
    // number leaves out.
    return heap.uordblks + heap.hblkhd;
#endif
}

void ReleaseUnusedMemory() {
    malloc_trim(0);
}

void* TakePages(std::size_t bytes) {
    // The room in front holds the size for munmap. It is a whole max_align_t, so the block behind
    // it stays aligned for ordinary types.
    const std::size_t size = bytes + sizeof(std::max_align_t);
    void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    *static_cast<std::size_t*>(pages) = size;
    return static_cast<std::byte*>(pages) + sizeof(std::max_align_t);
}

// Only for blocks from TakePages, since it steps back to the size stored in front of them.
void GiveBackPages(void* block) {
    void* pages = static_cast<std::byte*>(block) - sizeof(std::max_align_t);
    munmap(pages, *static_cast<std::size_t*>(pages));
}

} // namespace VRK

#pragma once

#include <cstddef>
#include <new>

namespace VRK {

/// What the heap has handed out and not had back, in bytes, blocks mapped from the system for it included.
std::size_t HeapInUse();
/// Hands the free parts of the heap back to the system.
void ReleaseUnusedMemory();

/// Memory straight from the system, given back to it whole once freed. The heap keeps the pages that it once grew to
/// (see `TuneAllocator`), so large blocks that come and go, as a simplifier's working memory or the pictures that a
/// model's maps are decoded into before the GPU takes them, would leave it larger for good.
void* TakePages(std::size_t bytes);
void GiveBackPages(void* block);

/// For containers: the blocks of `Least` bytes or more from `TakePages`, the others from the heap.
template <class T, std::size_t Least = 0>
struct PageAllocator {
    using value_type = T;
    template <class U>
    struct rebind {
        using other = PageAllocator<U, Least>;
    };

    PageAllocator() = default;
    template <class U>
    PageAllocator(const PageAllocator<U, Least>&) {}

    T* allocate(std::size_t count) {
        const std::size_t bytes = count * sizeof(T);
        return static_cast<T*>(bytes >= Least ? TakePages(bytes) : ::operator new(bytes));
    }
    void deallocate(T* block, std::size_t count) {
        if (count * sizeof(T) >= Least) {
            GiveBackPages(block);
        } else {
            ::operator delete(block);
        }
    }
    bool operator==(const PageAllocator&) const = default;
};

} // namespace VRK

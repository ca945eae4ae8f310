/*
 * Counts calls of the global operator new in one shared atomic, so a benchmark reads
 * AllocationCount before and after its loop and takes the difference.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> count;

}  // namespace

std::size_t AllocationCount() {
    return count;
}

// The sanitizers bring an allocator of their own.
#ifndef __SANITIZE_ADDRESS__
void* operator new(std::size_t size) {
    // Relaxed order is enough, as nothing but the total is read from it.
    count.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

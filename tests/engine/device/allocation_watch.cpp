/*
 * Replaces the global operator new and delete with malloc and free, and notes the largest request
 * while at least one watch lives.
 */
#include "tests/engine/device/allocation_watch.h"

#include <cstdlib>
#include <new>

namespace {
int s_watches = 0;
size_t s_largest = 0;
}  // namespace

void* operator new(size_t size) {
    if (s_watches > 0 && size > s_largest) s_largest = size;
    // malloc may return null for zero bytes, but operator new must not.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

namespace engine::testing {

AllocationWatch::AllocationWatch() {
    // Nested watches share one record, which the outermost clears.
    if (s_watches++ == 0) s_largest = 0;
}
AllocationWatch::~AllocationWatch() { --s_watches; }
size_t AllocationWatch::largest() const { return s_largest; }

}  // namespace engine::testing

// Watches the allocations of a test program: while an AllocationWatch lives, the largest single
// request to operator new is noted. The program that links allocation_watch.cpp has its global
// operator new replaced to do this.
#pragma once

#include <cstddef>

namespace engine::testing {

class AllocationWatch {
public:
    AllocationWatch();
    ~AllocationWatch();
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    size_t largest() const;  // bytes
};

}  // namespace engine::testing

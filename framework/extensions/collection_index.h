// Index arithmetic shared by the array and list helpers: the wrapped index, and the checked
// access that reports an index outside a collection instead of reading past it.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace DIderazodu::detail {

// index mod count, negative indices counting back from the end; an empty collection leaves the
// index as it is. Worked in 64 bits so that the lowest int wraps like any other.
inline int LoopIndex(int index, size_t count) {
    if (count == 0) return index;
    const auto n = static_cast<int64_t>(count);
    const int64_t i = index;
    return static_cast<int>(i >= 0 ? i % n : (n - (-i) % n) % n);
}

inline size_t CheckedIndex(int64_t index, size_t count) {
    if (index < 0 || static_cast<uint64_t>(index) >= count)
        throw std::out_of_range(
            fmt::format("index {} is outside a collection of {} elements", index, count));
    return static_cast<size_t>(index);
}

}  // namespace DIderazodu::detail

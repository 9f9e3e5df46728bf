// Helpers over fixed-length arrays (std::array, C arrays, spans, vectors used as arrays):
// wrapped and clamped indexing, random picks, a safe read, resizing into a new array, an
// unpredictable in-place shuffle and a swap. Indexing outside the array throws
// std::out_of_range unless the operation wraps, clamps or says otherwise.
//
//   const Color& c = ExtensionsArray::GetLoop(_colors, level);
#pragma once

#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "framework/extensions/collection_index.h"
#include "framework/extensions/strong_random.h"

namespace DIderazodu {
namespace ExtensionsArray {

template <class A>
concept Elements = std::ranges::contiguous_range<A> && std::ranges::sized_range<A>;

// Elements that outlive the call, so that a reference into them stays good: an lvalue container
// or a span.
template <class A>
concept Array = Elements<A> && std::ranges::borrowed_range<A>;

}  // namespace ExtensionsArray

namespace detail {
template <ExtensionsArray::Array A>
decltype(auto) At(A&& arr, int64_t index) {
    return std::ranges::data(arr)[CheckedIndex(index, std::ranges::size(arr))];
}
}  // namespace detail

namespace ExtensionsArray {

template <Array A>
decltype(auto) First(A&& arr) {
    return detail::At(arr, 0);
}

template <Array A>
decltype(auto) Last(A&& arr) {
    return detail::At(arr, static_cast<int64_t>(std::ranges::size(arr)) - 1);
}

// Below 0 gives the first element, past the end the last.
template <Array A>
decltype(auto) GetClamp(A&& arr, int index) {
    const auto last = static_cast<int64_t>(std::ranges::size(arr)) - 1;
    return detail::At(arr, index < 0 ? 0 : (index > last ? last : index));
}

template <Elements A>
int GetLoopIndex(const A& arr, int index) {
    return detail::LoopIndex(index, std::ranges::size(arr));
}

template <Array A>
decltype(auto) GetLoop(A&& arr, int index) {
    return detail::At(arr, GetLoopIndex(arr, index));
}

template <Array A>
void SetLoop(A&& arr, int index, const std::ranges::range_value_t<A>& item) {
    detail::At(arr, GetLoopIndex(arr, index)) = item;
}

// An element picked with the run's shared random stream.
template <Array A>
decltype(auto) GetRandom(A&& arr) {
    if (std::ranges::empty(arr)) return detail::At(arr, 0);  // throws
    return detail::At(arr,
                      engine::Random::Shared().Range(0, static_cast<int>(std::ranges::size(arr))));
}

// The element at index, or a default-made one when index is outside the array.
template <Elements A>
std::ranges::range_value_t<A> GetTry(const A& arr, int index) {
    if (index < 0 || static_cast<size_t>(index) >= std::ranges::size(arr)) return {};
    return std::ranges::data(arr)[index];
}

// An array of size elements: the old ones first, then defaultValue. Equal sizes give back the
// array itself, so one moved in comes back without a copy.
template <class T>
std::vector<T> Resize(std::vector<T> arr, int size, const std::type_identity_t<T>& defaultValue) {
    if (size < 0) throw std::length_error("an array can't have a negative size");
    arr.resize(static_cast<size_t>(size), defaultValue);
    return arr;
}

// A uniform random permutation from the system's cryptographic source, any length.
template <Array A>
void Shuffle(A&& arr) {
    const size_t n = std::ranges::size(arr);
    if (n < 2) return;
    StrongRandom random;
    auto* data = std::ranges::data(arr);
    for (size_t k = n; k > 1;) {
        const auto j = static_cast<size_t>(random.Below(k));
        --k;
        std::swap(data[j], data[k]);
    }
}

// Both indices are checked before anything moves.
template <Array A>
void SwapElements(A&& arr, int index0, int index1) {
    auto& a = detail::At(arr, index0);
    auto& b = detail::At(arr, index1);
    std::swap(a, b);
}

}  // namespace ExtensionsArray
}  // namespace DIderazodu

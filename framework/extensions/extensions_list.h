// Helpers over growable lists (std::vector): the array helpers' indexing and picks, an in-place
// resize, a shuffle from the run's seeded random streams, a swap, a pop that is safe on an empty
// list, emptiness tests for any sized collection (a null pointer counting as empty) and a deep
// copy. Indexing outside the list throws std::out_of_range unless the operation wraps, clamps
// or says otherwise.
//
//   Popup* top = ExtensionsList::Pop(m_stack);  // nullptr when none is open
#pragma once

#include <concepts>
#include <ranges>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "framework/extensions/extensions_array.h"

namespace DIderazodu::ExtensionsList {

template <class L>
concept List = requires {
    typename std::remove_cvref_t<L>::value_type;
}
&&std::same_as<std::remove_cvref_t<L>, std::vector<typename std::remove_cvref_t<L>::value_type>>;

template <List L>
decltype(auto) First(L& list) {
    return ExtensionsArray::First(list);
}

template <List L>
decltype(auto) Last(L& list) {
    return ExtensionsArray::Last(list);
}

template <List L>
decltype(auto) GetClamp(L& list, int index) {
    return ExtensionsArray::GetClamp(list, index);
}

template <List L>
int GetLoopIndex(const L& list, int index) {
    return detail::LoopIndex(index, list.size());
}

template <List L>
decltype(auto) GetLoop(L& list, int index) {
    return ExtensionsArray::GetLoop(list, index);
}

template <List L>
void SetLoop(L& list, int index, const typename L::value_type& item) {
    ExtensionsArray::SetLoop(list, index, item);
}

template <List L>
decltype(auto) GetRandom(L& list) {
    return ExtensionsArray::GetRandom(list);
}

// Shrinks to newSize, or grows to it with copies of defaultValue (the capacity rising to exactly
// newSize when it was lower).
template <class T>
void Resize(std::vector<T>& list, int newSize, const std::type_identity_t<T>& defaultValue) {
    if (newSize < 0) throw std::out_of_range("a list can't have a negative size");
    const auto size = static_cast<size_t>(newSize);
    if (size < list.size()) {
        list.erase(list.begin() + newSize, list.end());
    } else if (size > list.size()) {
        if (list.capacity() < size) list.reserve(size);
        list.insert(list.end(), size - list.size(), defaultValue);
    }
}

// Fisher-Yates from the end, on a fresh stream of the run's seed; one element or none draws
// nothing.
template <class T>
void Shuffle(std::vector<T>& list) {
    if (list.size() < 2) return;
    engine::Random random = engine::Random::Fresh();
    for (size_t k = list.size(); k > 1;) {
        const auto j = static_cast<size_t>(random.NextBelow(k));
        --k;
        std::swap(list[j], list[k]);
    }
}

template <List L>
void Swap(L& list, int indexA, int indexB) {
    ExtensionsArray::SwapElements(list, indexA, indexB);
}

// Takes the last element off; an empty list gives a default-made one and stays empty.
template <class T>
T Pop(std::vector<T>& list) {
    if (list.empty()) return T{};
    T last = std::move(list.back());
    list.pop_back();
    return last;
}

template <std::ranges::sized_range C>
bool IsNullOrEmpty(const C& collection) {
    return std::ranges::empty(collection);
}
template <class C>
bool IsNullOrEmpty(const C* collection) {
    return !collection || IsNullOrEmpty(*collection);
}

template <std::ranges::sized_range C>
bool IsOutOfBounds(const C& collection, int index) {
    return index < 0 || static_cast<size_t>(index) >= std::ranges::size(collection);
}
template <class C>
bool IsOutOfBounds(const C* collection, int index) {
    return !collection || IsOutOfBounds(*collection, index);
}

// An element that copies itself with Clone(): a value with a Clone() member, or a pointer-like
// element whose target has one.
template <class T>
concept Cloneable = requires(const T& t) {
    { t.Clone() } -> std::convertible_to<T>;
}
|| requires(const T& t) {
    { t->Clone() } -> std::convertible_to<T>;
};

// A new list of each element's own clone, in order.
template <Cloneable T>
std::vector<T> Clone(const std::vector<T>& list) {
    std::vector<T> copy;
    copy.reserve(list.size());
    for (const T& item : list) {
        if constexpr (requires { item.Clone(); }) {
            copy.push_back(item.Clone());
        } else {
            if (!item) throw engine::NullReferenceError("a list to clone holds an empty element");
            copy.push_back(item->Clone());
        }
    }
    return copy;
}

}  // namespace DIderazodu::ExtensionsList

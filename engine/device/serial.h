// How each type is written into an archive and read back: Serial<T> has
//     static void Write(WriteArchive&, const T&);
//     static void Read(ReadArchive&, T&);   // on failure, calls ReadArchive::Fail
// Given here for integers, floats, bools, strings, enums, types with a field list, std::vector,
// std::map with string or integer keys, and std::optional. A later layer adds its own types by
// specialising Serial<T> (an observable value may store only its inner value, an asset reference
// only its name).
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/device/archive.h"

namespace engine {

template <class T>
concept HasMemberFields = requires(T& t, WriteArchive& w, ReadArchive& r) {
    t.Fields(w);
    t.Fields(r);
};

template <class T>
concept HasFreeFields = requires(T& t, WriteArchive& w, ReadArchive& r) {
    Fields(w, t);
    Fields(r, t);
};

// A type with a field list is an object of its members.
template <class T>
requires(HasMemberFields<T> || HasFreeFields<T>) struct Serial<T> {
    template <class A>
    static void Visit(A& archive, T& value) {
        if constexpr (HasMemberFields<T>)
            value.Fields(archive);
        else
            Fields(archive, value);
    }
    static void Write(WriteArchive& w, const T& value) {
        w.BeginObject();
        Visit(w, const_cast<T&>(value));  // a field list only reads its members when writing
        w.EndObject();
    }
    static void Read(ReadArchive& r, T& value) {
        if (r.ExpectObject()) Visit(r, value);
    }
};

template <>
struct Serial<bool> {
    static void Write(WriteArchive& w, bool value) { w.Bool(value); }
    static void Read(ReadArchive& r, bool& value) {
        if (const auto v = r.Bool()) value = *v;
    }
};

template <class T>
requires(std::integral<T> && !std::same_as<T, bool>) struct Serial<T> {
    static void Write(WriteArchive& w, T value) {
        if constexpr (std::is_signed_v<T>)
            w.Int(value);
        else
            w.UInt(value);
    }
    static void Read(ReadArchive& r, T& value) {
        if constexpr (std::is_signed_v<T>)
            Store(r, r.Int(), value);
        else
            Store(r, r.UInt(), value);
    }

private:
    template <class Wide>
    static void Store(ReadArchive& r, std::optional<Wide> read, T& value) {
        if (!read) return;
        if (!std::in_range<T>(*read)) return r.Fail("out of range");
        value = static_cast<T>(*read);
    }
};

template <std::floating_point T>
struct Serial<T> {
    static void Write(WriteArchive& w, T value) { w.Float(static_cast<double>(value)); }
    static void Read(ReadArchive& r, T& value) {
        const auto v = r.Float();
        if (!v) return;
        if (std::isfinite(*v) &&
            (*v > std::numeric_limits<T>::max() || *v < std::numeric_limits<T>::lowest()))
            return r.Fail("out of range");
        value = static_cast<T>(*v);
    }
};

template <>
struct Serial<std::string> {
    static void Write(WriteArchive& w, const std::string& value) { w.String(value); }
    static void Read(ReadArchive& r, std::string& value) {
        if (auto v = r.String()) value = std::move(*v);
    }
};

// Enums are stored as their numbers, so that renaming an enumerator keeps old saves readable.
template <class T>
requires std::is_enum_v<T>
struct Serial<T> {
    using Number = std::underlying_type_t<T>;
    static void Write(WriteArchive& w, T value) {
        Serial<Number>::Write(w, static_cast<Number>(value));
    }
    static void Read(ReadArchive& r, T& value) {
        Number n = static_cast<Number>(value);
        Serial<Number>::Read(r, n);
        if (!r.failed()) value = static_cast<T>(n);
    }
};

template <class T, class Alloc>
struct Serial<std::vector<T, Alloc>> {
    static void Write(WriteArchive& w, const std::vector<T, Alloc>& values) {
        w.BeginArray();
        for (const T& v : values) Serial<T>::Write(w, v);
        w.EndArray();
    }
    static void Read(ReadArchive& r, std::vector<T, Alloc>& values) {
        const auto size = r.ArraySize();
        if (!size) return;
        std::vector<T, Alloc> read;
        read.reserve(*size);  // the array is decoded already: its size is bounded by the input
        for (size_t i = 0; i < *size && r.EnterElement(i); ++i) {
            T item{};
            Serial<T>::Read(r, item);
            r.Leave();
            read.push_back(std::move(item));
        }
        if (!r.failed()) values = std::move(read);
    }
};

// Maps are objects; integer keys are written as decimal text.
template <class K, class V, class Compare, class Alloc>
requires(std::same_as<K, std::string> ||
         (std::integral<K> &&
          !std::same_as<K, bool>)) struct Serial<std::map<K, V, Compare, Alloc>> {
    using Map = std::map<K, V, Compare, Alloc>;
    static void Write(WriteArchive& w, const Map& values) {
        w.BeginObject();
        for (const auto& [key, value] : values) {
            if constexpr (std::same_as<K, std::string>)
                w.Member(key);
            else
                w.Member(std::to_string(key));
            Serial<V>::Write(w, value);
        }
        w.EndObject();
    }
    static void Read(ReadArchive& r, Map& values) {
        if (!r.ExpectObject()) return;
        Map read;
        for (const std::string& name : r.MemberNames()) {
            K key{};
            if constexpr (std::same_as<K, std::string>) {
                key = name;
            } else {
                const auto [end, error] =
                    std::from_chars(name.data(), name.data() + name.size(), key);
                if (error != std::errc{} || end != name.data() + name.size() || name.empty())
                    return r.Fail("expects integer keys, found \"" + name + "\"");
            }
            if (!r.EnterMember(name)) return;
            V value{};
            Serial<V>::Read(r, value);
            r.Leave();
            if (r.failed()) return;
            read.emplace(std::move(key), std::move(value));
        }
        values = std::move(read);
    }
};

// An empty optional is written as null, so that it reads back empty rather than as its default.
template <class T>
struct Serial<std::optional<T>> {
    static void Write(WriteArchive& w, const std::optional<T>& value) {
        if (value)
            Serial<T>::Write(w, *value);
        else
            w.Null();
    }
    static void Read(ReadArchive& r, std::optional<T>& value) {
        if (r.IsNull()) {
            value.reset();
            return;
        }
        T read{};
        Serial<T>::Read(r, read);
        if (!r.failed()) value = std::move(read);
    }
};

}  // namespace engine

// Saves: a value with a field list (archive.h) written as CBOR inside a checked frame
// (save_envelope.h), and read back. Any bad input (empty, cut short, damaged, random, huge, or
// some other kind of file) gives a failure, never a crash, and never an allocation beyond what
// the input's size allows.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/files.h"
#include "engine/device/result.h"
#include "engine/device/save_envelope.h"
#include "engine/device/serial.h"

namespace engine {

// Saves of data records are small; a file above this is refused unread.
inline constexpr size_t kMaxSaveBytes = 1 << 20;

template <class T>
std::string Serialize(const T& value) {
    WriteArchive archive;
    Serial<T>::Write(archive, value);
    return SealPayload(archive.Cbor());
}

// A T as its constructor makes it, with every member that the bytes hold read over it.
template <class T>
Result<T> Deserialize(std::string_view bytes) {
    const auto payload = UnsealPayload(bytes);
    if (!payload) return payload.failure();
    auto archive = ReadArchive::FromCbor(*payload);
    if (!archive) return archive.failure();
    T value{};
    Serial<T>::Read(*archive, value);
    if (archive->failed()) return Failure{archive->error()};
    return value;
}

template <class T>
Result<> SaveFile(const std::filesystem::path& path, const T& value) {
    return WriteFileAtomically(path, Serialize(value));
}

// A missing file fails with systemError ENOENT; a bad one names the path and what is wrong.
template <class T>
Result<T> LoadFile(const std::filesystem::path& path, size_t maxBytes = kMaxSaveBytes) {
    const auto bytes = ReadFile(path, maxBytes);
    if (!bytes) return bytes.failure();
    auto value = Deserialize<T>(*bytes);
    if (!value) return Fail("{}: {}", path.string(), value.error());
    return value;
}

}  // namespace engine

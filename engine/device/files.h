// Reading and writing whole files. Every file the game writes is replaced atomically, so that a
// kill or a full disk in mid-write leaves the old file whole; every read is capped, so that a
// huge or endless file can't make the game allocate without bound.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/device/result.h"

namespace engine {

// The system calls that WriteFileAtomically makes to fill and flush its file, so that a test can
// make one of them fail or come up short. A null member is the system's own call.
struct FileCalls {
    ssize_t (*write)(int fd, const void* data, size_t size) = nullptr;
    int (*fsync)(int fd) = nullptr;
};

// Replaces the file at path with contents: writes a temporary file in the same folder, flushes it
// to the disk, renames it over the target and flushes the folder. A missing folder is created.
// The new file keeps the permissions of the one it replaces. On failure the old file is left as
// it was, the temporary file is removed, and the message names the path and the cause.
Result<> WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                             const FileCalls& calls = {});

// Reads a whole file, or fails without reading on once it holds more than maxBytes. A missing
// file fails with systemError ENOENT, so that callers can tell it from a damaged one.
Result<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes);

}  // namespace engine

// The frame around every save: a magic, a format version, the payload's length and its CRC-32,
// then the payload. It tells a save from any other file, a cut-short or damaged save from a good
// one, and an older build from a newer file, before a byte of the payload is decoded.
//
//   offset 0   "LRSV"                    4 bytes
//   offset 4   format version            32-bit little-endian
//   offset 8   payload length in bytes   32-bit little-endian
//   offset 12  CRC-32 of the payload     32-bit little-endian
//   offset 16  payload
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/result.h"

namespace engine {

inline constexpr uint32_t kSaveFormatVersion = 1;
inline constexpr size_t kSaveHeaderBytes = 16;

std::string SealPayload(std::string_view payload);

// The payload, a view into bytes, once the frame around it has checked out.
Result<std::string_view> UnsealPayload(std::string_view bytes);

}  // namespace engine

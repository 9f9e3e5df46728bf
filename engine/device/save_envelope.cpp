/*
 * Puts a fixed header in front of a payload and checks it again on the way back. SealPayload
 * appends the fields in the order whose offsets UnsealPayload reads, so the two must change
 * together. The checks in UnsealPayload build on each other: the size is proved before a field is
 * read, and the length before the checksum.
 */
#include "engine/device/save_envelope.h"

#include <limits>
#include <stdexcept>

#include "engine/device/crc32.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "LRSV";

void PutU32(std::string& out, uint32_t v) {
    // Shifting makes the byte order independent of the machine: 0x01020304 is stored as 04 03 02
    // 01.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

uint32_t GetU32(std::string_view bytes, size_t at) {
    uint32_t v = 0;
    // Without the uint8_t cast a byte such as 0xFF could sign-extend and overwrite the higher
    // bytes. The caller guarantees four bytes from at.
    for (int i = 0; i < 4; ++i) v |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return v;
}

}  // namespace

std::string SealPayload(std::string_view payload) {
    // The length field has 32 bits; a larger size would be truncated by the cast below.
    if (payload.size() > std::numeric_limits<uint32_t>::max())
        throw std::length_error("a save payload must stay under 4 GiB");
    std::string out;
    out.reserve(kSaveHeaderBytes + payload.size());
    out.append(kMagic);
    PutU32(out, kSaveFormatVersion);
    PutU32(out, static_cast<uint32_t>(payload.size()));
    PutU32(out, Crc32(payload));
    out.append(payload);
    return out;
}

Result<std::string_view> UnsealPayload(std::string_view bytes) {
    if (bytes.empty()) return Fail("empty");
    // Compares only as many bytes as exist, so a file holding just "LR" passes here and is
    // reported as cut short instead.
    if (!bytes.starts_with(kMagic.substr(0, std::min(bytes.size(), kMagic.size()))))
        return Fail("not a save file");
    if (bytes.size() < kSaveHeaderBytes) return Fail("cut short");
    const uint32_t version = GetU32(bytes, 4);
    if (version > kSaveFormatVersion)
        return Fail("written in format {}, newer than this build's {}", version,
                    kSaveFormatVersion);
    if (version != kSaveFormatVersion) return Fail("unknown format {}", version);
    const uint32_t length = GetU32(bytes, 8);
    const std::string_view payload = bytes.substr(kSaveHeaderBytes);
    // With a stored length of 10, 7 payload bytes are cut short and 12 are 2 too many.
    if (payload.size() < length) return Fail("cut short");
    if (payload.size() > length) return Fail("has {} bytes too many", payload.size() - length);
    if (Crc32(payload) != GetU32(bytes, 12)) return Fail("damaged (checksum mismatch)");
    return payload;
}

}  // namespace engine

// The preference cipher: Triple DES in ECB mode with PKCS #7 padding, keyed with the MD5 digest of
// a key string (two-key form, the first half used again as the third key), written as standard
// Base64. One implementation serves every key string. Bad input to the decoding side (not Base64,
// wrong length, bad padding, another key) is a failure, never a crash.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/device/result.h"

namespace engine {

std::array<uint8_t, 16> Md5(std::string_view bytes);

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Strict: the length must be a multiple of four, padding only at the end, nothing outside the
// alphabet (no white space either).
Result<std::string> Base64Decode(std::string_view text);

class TripleDesCipher {
public:
    explicit TripleDesCipher(std::string_view keyString);

    // Base64 of the cipher bytes: 8 * (n / 8 + 1) bytes for n plain bytes.
    std::string Encrypt(std::string_view plain) const;
    Result<std::string> Decrypt(std::string_view base64) const;

private:
    std::array<uint8_t, 24> m_key;
};

}  // namespace engine

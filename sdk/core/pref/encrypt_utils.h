// The cipher of the SDK's stored records: the preference cipher under one key string, which the
// caller takes from the settings. Equal texts give equal outputs, so an encrypted record name is a
// fixed preference key.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/result.h"
#include "engine/net/cipher.h"

namespace Tavrin::Core::Pref {

class EncryptUtils {
public:
    explicit EncryptUtils(std::string_view key) : m_key(key), m_cipher(key) {}

    const std::string& Key() const { return m_key; }

    // Base64 text of 8 * (n / 8 + 1) cipher bytes for n bytes of str.
    std::string Encrypt(std::string_view str) const { return m_cipher.Encrypt(str); }
    // Fails on text that is not Base64 or was not encrypted under this key.
    engine::Result<std::string> Decrypt(std::string_view cipher) const;

private:
    std::string m_key;
    engine::TripleDesCipher m_cipher;
};

}  // namespace Tavrin::Core::Pref

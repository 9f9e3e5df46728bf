// Scrambled preferences of the common layer: strings, ints and floats stored in the device's
// preference store under "anticheat_" + key, each value encrypted with the preference cipher under
// the common key string. A value that does not decode, decrypt or parse reads as the default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/device/preference_store.h"
#include "engine/net/cipher.h"

namespace TavrinCommon {

class AntiCheatPref {
public:
    static constexpr std::string_view kPrefix = "anticheat_";

    AntiCheatPref(engine::PreferenceStore& store, std::string_view keyString)
        : m_store(store), m_cipher(keyString) {}

    // The empty text stays the empty text.
    std::string Encrypt(std::string_view toEncrypt) const;
    // None for the empty text and for text that is not Base64 or not of this key.
    std::optional<std::string> Decrypt(std::string_view toDecrypt) const;

    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view def) const;
    // None when nothing readable is stored under key.
    std::optional<std::string> GetString(std::string_view key) const;
    void SetInt(std::string_view key, int value);
    int GetInt(std::string_view key, int def) const;
    // Written in the shortest text that reads back as the same float, with a "." whatever the
    // locale, so a value reads the same on every device.
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float def) const;

private:
    std::string StoredKey(std::string_view key) const;

    engine::PreferenceStore& m_store;
    engine::TripleDesCipher m_cipher;
};

}  // namespace TavrinCommon

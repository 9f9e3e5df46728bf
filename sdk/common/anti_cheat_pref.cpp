/*
 * Numbers share the string path: the setters turn them into text, SetString encrypts it and writes
 * it under the prefixed key, and the getters decrypt and parse it back. A stored value that fails
 * on the way is logged as a warning and replaced by the default. The store is held by reference
 * and must outlive the object.
 */
#include "sdk/common/anti_cheat_pref.h"

#include <charconv>

#include "engine/core/log.h"

namespace TavrinCommon {

namespace {

// Trailing characters make the parse fail, so "12x" gives none and not 12.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

template <class T>
std::string ToText(T value) {
    // Room enough for the longest int text, "-2147483648" with 11 characters, and for a float's
    // shortest round-trip form.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

}  // namespace

std::string AntiCheatPref::Encrypt(std::string_view toEncrypt) const {
    return toEncrypt.empty() ? std::string() : m_cipher.Encrypt(toEncrypt);
}

std::optional<std::string> AntiCheatPref::Decrypt(std::string_view toDecrypt) const {
    if (toDecrypt.empty()) return std::nullopt;
    auto plain = m_cipher.Decrypt(toDecrypt);
    if (!plain.ok()) return std::nullopt;
    return std::move(plain).value();
}

std::string AntiCheatPref::StoredKey(std::string_view key) const {
    return std::string(kPrefix) + std::string(key);
}

void AntiCheatPref::SetString(std::string_view key, std::string_view value) {
    m_store.SetString(StoredKey(key), Encrypt(value));
}

std::string AntiCheatPref::GetString(std::string_view key, std::string_view def) const {
    return GetString(key).value_or(std::string(def));
}

std::optional<std::string> AntiCheatPref::GetString(std::string_view key) const {
    std::string stored = m_store.GetString(StoredKey(key));
    // A stored empty text counts as nothing stored, so after SetString with an empty value the
    // reader gets the default, without a warning.
    if (stored.empty()) return std::nullopt;
    if (auto plain = Decrypt(stored)) return plain;
    engine::log::Warning("the scrambled preference {} is unreadable; using its default", key);
    return std::nullopt;
}

void AntiCheatPref::SetInt(std::string_view key, int value) { SetString(key, ToText(value)); }

int AntiCheatPref::GetInt(std::string_view key, int def) const {
    // The default makes the same trip through text, so a missing key parses back to def, and the
    // warning below is left for readable text that is not an int.
    std::string text = GetString(key, ToText(def));
    if (auto value = ParseWhole<int>(text)) return *value;
    engine::log::Warning("the scrambled preference {} is not an integer; using its default", key);
    return def;
}

void AntiCheatPref::SetFloat(std::string_view key, float value) { SetString(key, ToText(value)); }

float AntiCheatPref::GetFloat(std::string_view key, float def) const {
    std::string text = GetString(key, ToText(def));
    if (auto value = ParseWhole<float>(text)) return *value;
    engine::log::Warning("the scrambled preference {} is not a number; using its default", key);
    return def;
}

}  // namespace TavrinCommon

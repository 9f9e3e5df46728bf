// A small key-value store of ints, floats and strings that lives as one file in the data folder,
// for the few values that aren't part of a data record. The file is a save (serializer.h), so a
// damaged one is told from a good one; it then reads as empty, with one warning.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/device/result.h"

namespace engine {

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences";

    // Loads the file. A missing file is an empty store; a damaged or unreadable one is too, and
    // logs one warning. Nothing is written until Save().
    explicit PreferenceStore(std::filesystem::path file);

    bool Has(std::string_view key) const;
    // A key that is missing or holds another type gives the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Setting a key replaces whatever it held, of any type.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void Delete(std::string_view key);
    void DeleteAll();

    // Writes the file atomically.
    Result<> Save() const;

    const std::filesystem::path& file() const { return m_file; }

private:
    using Value = std::variant<int, float, std::string>;
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    std::filesystem::path m_file;
    std::map<std::string, Value, std::less<>> m_values;
};

}  // namespace engine

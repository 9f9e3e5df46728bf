/*
 * Holds all preferences in one map in memory, where the variant carries each value's type. The
 * constructor fills that map from the file, and the getters and setters then work on memory alone.
 * Save splits the map by type into a PreferenceFile and writes that, so a change that is never
 * followed by Save is lost.
 */
#include "engine/device/preference_store.h"

#include <cerrno>

#include "engine/core/log.h"
#include "engine/device/serializer.h"

namespace engine {
namespace {

// The file keeps one map per type; a key is in at most one of them.
struct PreferenceFile {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;

    // The same list serves writing and reading, so the quoted names are part of the file format.
    template <class A>
    void Fields(A& a) {
        a("ints", ints);
        a("floats", floats);
        a("strings", strings);
    }
};

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : m_file(std::move(file)) {
    auto loaded = LoadFile<PreferenceFile>(m_file);
    if (!loaded) {
        // A missing file is normal before the first save, so it isn't worth a warning.
        if (loaded.failure().systemError != ENOENT)
            log::Warning("preferences start empty: {}", loaded.error());
        return;
    }
    // Should a file hold one key in several maps, the later loop wins: a key in both ints and
    // strings ends up as the string.
    for (auto& [key, value] : loaded->ints) m_values.insert_or_assign(key, value);
    for (auto& [key, value] : loaded->floats) m_values.insert_or_assign(key, value);
    for (auto& [key, value] : loaded->strings) m_values.insert_or_assign(key, std::move(value));
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = m_values.find(key);
    // get_if gives null for another type, so nothing is converted: GetInt on a key holding the
    // float 2.0 returns the fallback.
    return it == m_values.end() ? nullptr : std::get_if<T>(&it->second);
}

bool PreferenceStore::Has(std::string_view key) const { return m_values.contains(key); }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* v = Find<int>(key);
    return v ? *v : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // The map's transparent comparator lets find take the string_view, so a std::string is built
    // only for a new key.
    if (const auto it = m_values.find(key); it != m_values.end())
        it->second = std::move(value);
    else
        m_values.emplace(std::string(key), std::move(value));
}

void PreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferenceStore::SetString(std::string_view key, std::string value) {
    Set(key, std::move(value));
}

void PreferenceStore::Delete(std::string_view key) {
    if (const auto it = m_values.find(key); it != m_values.end()) m_values.erase(it);
}

void PreferenceStore::DeleteAll() { m_values.clear(); }

Result<> PreferenceStore::Save() const {
    PreferenceFile file;
    for (const auto& [key, value] : m_values) {
        // A value matches just one of these three tests, which keeps each key in a single map.
        if (const int* i = std::get_if<int>(&value)) file.ints.emplace(key, *i);
        if (const float* f = std::get_if<float>(&value)) file.floats.emplace(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) file.strings.emplace(key, *s);
    }
    return SaveFile(m_file, file);
}

}  // namespace engine

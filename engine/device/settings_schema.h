// The keys that the settings file may hold, each declared once with its name, type, default and
// a one-line description. The game builds its schema in code at start (no static registration),
// and the same declarations check the file, give typed access to the values and write the
// key-by-key documentation.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Its index is the SettingType below.
using SettingValue = std::variant<bool, int, float, std::string>;
enum class SettingType { Bool, Int, Float, String };

struct SettingDeclaration {
    std::string name;
    SettingValue fallback;  // the value when the file doesn't set the key
    std::string doc;        // one line, Markdown
    SettingType type() const { return static_cast<SettingType>(fallback.index()); }
};

// The typed handle that a declaration returns and that Settings reads with, so that a key is
// always read as the type it was declared with.
template <class T>
class Setting {
public:
    uint32_t schema() const { return m_schema; }
    uint32_t index() const { return m_index; }

private:
    friend class SettingsSchema;
    Setting(uint32_t schema, uint32_t index) : m_schema(schema), m_index(index) {}
    uint32_t m_schema;
    uint32_t m_index;
};

class SettingsSchema {
public:
    SettingsSchema();

    // Each throws std::logic_error for a repeated name, a name that isn't made of letters, digits,
    // '_', '.' and '-', or a doc of more than one line.
    Setting<bool> Bool(std::string name, bool fallback, std::string doc);
    Setting<int> Int(std::string name, int fallback, std::string doc);
    Setting<float> Float(std::string name, float fallback, std::string doc);
    Setting<std::string> String(std::string name, std::string fallback, std::string doc);

    std::span<const SettingDeclaration> keys() const { return m_keys; }
    const SettingDeclaration* Find(std::string_view name) const;
    // Tells this schema's handles from another's.
    uint32_t id() const { return m_id; }

private:
    template <class T>
    Setting<T> Add(std::string name, T fallback, std::string doc);

    uint32_t m_id;
    std::vector<SettingDeclaration> m_keys;
};

// The keys as a Markdown table (key, type, default, meaning), in the order they were declared.
std::string SettingsMarkdown(const SettingsSchema& schema);

}  // namespace engine

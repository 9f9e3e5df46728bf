/*
 * Collects setting declarations and prints them as a Markdown table. The typed methods all go
 * through Add, which checks a declaration, appends it and returns a handle made of the schema's id
 * and the key's index. Declarations are not removed or reordered, so an index stays right as more
 * keys are added.
 */
#include "engine/device/settings_schema.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace engine {
namespace {

std::string_view TypeName(SettingType type) {
    switch (type) {
        case SettingType::Bool: return "boolean";
        case SettingType::Int: return "integer";
        case SettingType::Float: return "number";
        case SettingType::String: return "string";
    }
    return "";
}

// The default as it would be written in the file.
std::string JsonText(const SettingValue& value) {
    struct Text {
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int v) const { return fmt::format("{}", v); }
        std::string operator()(float v) const { return fmt::format("{}", v); }  // shortest form
        // Dumping as JSON adds the quotes and escapes line breaks, so a default of several lines
        // still fits in one table row.
        std::string operator()(const std::string& v) const { return nlohmann::json(v).dump(); }
    };
    return std::visit(Text{}, value);
}

// The narrow character set lets messages and the table print a name without escaping it: it can't
// hold a quote, a backtick or a '|'.
bool IsKeyName(std::string_view name) {
    if (name.empty()) return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// An unescaped '|' would end the cell early, so "a|b" becomes "a\|b".
std::string TableCell(std::string_view text) {
    std::string out;
    for (const char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

// Each constructed schema draws a new number, so handles from two schemas differ even when their
// indexes are equal.
uint32_t NextSchemaId() {
    static uint32_t s_next = 1;
    return s_next++;
}

}  // namespace

SettingsSchema::SettingsSchema() : m_id(NextSchemaId()) {}

template <class T>
Setting<T> SettingsSchema::Add(std::string name, T fallback, std::string doc) {
    if (!IsKeyName(name))
        throw std::logic_error("setting \"" + name + "\" needs a name of letters, digits, _ . -");
    if (Find(name)) throw std::logic_error("setting \"" + name + "\" is declared twice");
    if (doc.find('\n') != std::string::npos)
        throw std::logic_error("the doc of setting \"" + name + "\" must be one line");
    // Runs after the checks, so a refused declaration leaves the schema as it was. The name is
    // moved from here and can't be used below.
    m_keys.push_back({std::move(name), SettingValue(std::move(fallback)), std::move(doc)});
    return Setting<T>(m_id, static_cast<uint32_t>(m_keys.size() - 1));
}

Setting<bool> SettingsSchema::Bool(std::string name, bool fallback, std::string doc) {
    return Add<bool>(std::move(name), fallback, std::move(doc));
}
Setting<int> SettingsSchema::Int(std::string name, int fallback, std::string doc) {
    return Add<int>(std::move(name), fallback, std::move(doc));
}
Setting<float> SettingsSchema::Float(std::string name, float fallback, std::string doc) {
    return Add<float>(std::move(name), fallback, std::move(doc));
}
Setting<std::string> SettingsSchema::String(std::string name, std::string fallback,
                                            std::string doc) {
    return Add<std::string>(std::move(name), std::move(fallback), std::move(doc));
}

// Gives null for an unknown name. The pointer leads into m_keys, and a later declaration may move
// that storage, so don't keep it across one; handles hold an index and are not affected.
const SettingDeclaration* SettingsSchema::Find(std::string_view name) const {
    for (const auto& key : m_keys)
        if (key.name == name) return &key;
    return nullptr;
}

std::string SettingsMarkdown(const SettingsSchema& schema) {
    std::string out = "| Key | Type | Default | Meaning |\n|---|---|---|---|\n";
    for (const auto& key : schema.keys()) {
        out += fmt::format("| `{}` | {} | `{}` | {} |\n", key.name, TypeName(key.type()),
                           TableCell(JsonText(key.fallback)), TableCell(key.doc));
    }
    return out;
}

}  // namespace engine

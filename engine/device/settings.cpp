/*
 * Turns settings text into typed values stored by position. Load reads the file and hands its text
 * to Parse, which starts from a Settings full of defaults and overwrites the value of each key
 * found, after Convert has checked its type and range. The first problem ends the parse with a
 * failure, so a caller gets a complete set of values or none. Positions in m_values match those in
 * the schema's key list, which is how a Setting handle finds its value.
 */
#include "engine/device/settings.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/device/files.h"

#include "engine/device/json_kind.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Problem {
    std::string text;
};

// The value of one key, or what is wrong with it.
std::variant<SettingValue, Problem> Convert(SettingType type, const Json& v) {
    const auto expects = [&](std::string_view what) {
        return Problem{fmt::format("expects {}, found {}", what, JsonKind(v.type()))};
    };
    const Problem outOfRange{"is out of range"};
    switch (type) {
        case SettingType::Bool:
            if (v.is_boolean()) return SettingValue(v.get<bool>());
            return expects("true or false");
        case SettingType::Int:
            // The unsigned case must come first, because is_number_integer is also true for
            // unsigned values. Read as int64_t, 18446744073709551615 would turn into -1 and pass
            // the range check.
            if (v.is_number_unsigned()) {
                const auto u = v.get<uint64_t>();
                if (std::in_range<int>(u)) return SettingValue(static_cast<int>(u));
                return outOfRange;
            }
            if (v.is_number_integer()) {
                const auto i = v.get<int64_t>();
                if (std::in_range<int>(i)) return SettingValue(static_cast<int>(i));
                return outOfRange;
            }
            return expects("an integer");
        case SettingType::Float:
            if (v.is_number()) {
                const auto d = v.get<double>();
                // Checked before the cast, since converting a double beyond float's range is
                // undefined: 1e39 is refused here. Whole numbers such as 2 are accepted for a
                // float key.
                if (std::abs(d) > std::numeric_limits<float>::max()) return outOfRange;
                return SettingValue(static_cast<float>(d));
            }
            return expects("a number");
        case SettingType::String:
            if (v.is_string()) return SettingValue(v.get<std::string>());
            return expects("a string");
    }
    return Problem{"has an unknown type"};
}

// "[json.exception.parse_error.101] parse error at line 1, ..." without the bracketed tag.
std::string WithoutTag(std::string_view what) {
    if (what.starts_with('[')) {
        if (const auto end = what.find("] "); end != std::string_view::npos)
            what.remove_prefix(end + 2);
    }
    return std::string(what);
}

}  // namespace

// Takes one value per key in declaration order. A key declared after this point has no slot here,
// and reading it throws, so the schema has to be complete first.
Settings::Settings(const SettingsSchema& schema) : m_schema(schema.id()) {
    for (const auto& key : schema.keys()) m_values.push_back(key.fallback);
}

Result<Settings> Settings::Parse(const SettingsSchema& schema, std::string_view json,
                                 std::string_view file) {
    // The parser keeps only the last of two equal keys; catch the repeat as it goes by.
    std::set<std::string, std::less<>> seen;
    std::string repeated;
    const Json::parser_callback_t noteKeys = [&](int depth, Json::parse_event_t event,
                                                 Json& parsed) {
        // Depth 1 is the root object's own keys; names repeated inside a nested object are not
        // noted. The first repeat is kept for the message.
        if (event == Json::parse_event_t::key && depth == 1 && parsed.is_string()) {
            const auto& name = parsed.get_ref<const std::string&>();
            if (!seen.insert(name).second && repeated.empty()) repeated = name;
        }
        return true;
    };
    Json root;
    try {
        root = Json::parse(json, noteKeys);
    } catch (const Json::exception& e) {
        return Fail("{}: not valid JSON: {}", file, WithoutTag(e.what()));
    }
    if (!root.is_object())
        return Fail("{}: expects a JSON object of settings, found {}", file, JsonKind(root.type()));
    if (!repeated.empty()) return Fail("{}: key \"{}\" is set twice", file, repeated);

    Settings settings(schema);
    for (const auto& [name, value] : root.items()) {
        const SettingDeclaration* key = schema.Find(name);
        if (!key) return Fail("{}: unknown key \"{}\"", file, name);
        auto converted = Convert(key->type(), value);
        if (auto* problem = std::get_if<Problem>(&converted))
            return Fail("{}: key \"{}\" {}", file, name, problem->text);
        // Find returns a pointer into the array that keys() spans, so the difference is the key's
        // index: the third key gives 2.
        settings.m_values[static_cast<size_t>(key - schema.keys().data())] =
            std::get<SettingValue>(std::move(converted));
    }
    return settings;
}

Result<Settings> Settings::Load(const SettingsSchema& schema, const std::filesystem::path& file,
                                IfMissing ifMissing) {
    const auto text = ReadFile(file, kMaxFileBytes);
    if (!text) {
        // Defaults stand in for a file that doesn't exist, and for nothing else: one that exists
        // but can't be read still fails.
        if (text.failure().systemError == ENOENT && ifMissing == IfMissing::UseDefaults)
            return Settings(schema);
        return text.failure();
    }
    return Parse(schema, *text, file.string());
}

}  // namespace engine

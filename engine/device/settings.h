// The game's settings: one optional JSON object of the keys a SettingsSchema declares. Keys the
// file doesn't set keep their defaults. A key the schema doesn't know, a value of the wrong type,
// or a file that can't be read or isn't JSON fails the load with one line that names the file and
// the key.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/device/result.h"
#include "engine/device/settings_schema.h"

namespace engine {

class Settings {
public:
    // The game's own settings file, in its data folder.
    static constexpr std::string_view kFileName = "settings.json";
    // A settings file is a few lines; anything above this is refused unread.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    enum class IfMissing { UseDefaults, Fail };

    // Every key at its default.
    explicit Settings(const SettingsSchema& schema);

    // Parses JSON text; file is the name that messages give it.
    static Result<Settings> Parse(const SettingsSchema& schema, std::string_view json,
                                  std::string_view file);
    // A missing file gives the defaults or a failure, as asked: the game's own settings.json is
    // optional, a file named on the command line is not.
    static Result<Settings> Load(const SettingsSchema& schema, const std::filesystem::path& file,
                                 IfMissing ifMissing);

    // A handle of another schema is a programming fault and throws std::logic_error.
    template <class T>
    const T& operator[](Setting<T> key) const {
        if (key.schema() != m_schema || key.index() >= m_values.size())
            throw std::logic_error("a setting read with a key of another schema");
        return std::get<T>(m_values[key.index()]);
    }

private:
    uint32_t m_schema;
    std::vector<SettingValue> m_values;
};

}  // namespace engine

// Data records of the common layer: one record per class, stored as JSON text through the
// scrambled preferences under the name the class declares (`static constexpr std::string_view
// kDataPref`). The class reads and writes its JSON with to_json / from_json and derives from
// DataBase<itself>. A stored text that does not decrypt or parse reads as a fresh record.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>
#include <typeindex>

#include "engine/core/log.h"
#include "sdk/common/anti_cheat_pref.h"

namespace TavrinCommon {

template <class T>
class DataBase {
public:
    virtual ~DataBase() = default;

    // Called after every load, of a stored record and of a fresh one alike.
    virtual void InitData() {}
    static constexpr std::string_view Pref() { return T::kDataPref; }
};

template <class T>
concept DataRecord = std::derived_from<T, DataBase<T>> && std::default_initializable<T> &&
    std::convertible_to<decltype(T::kDataPref), std::string_view> &&
    requires(const T& t, T& out, const nlohmann::ordered_json& j) {
    {nlohmann::ordered_json(t)};
    from_json(j, out);
};

class DataRecords {
public:
    explicit DataRecords(AntiCheatPref& prefs) : m_prefs(prefs) {}

    // Loads T afresh from the store, replacing the one held, and calls its InitData().
    template <DataRecord T>
    T& Init();
    // The held record, loaded by Init() on first use.
    template <DataRecord T>
    T& Instance();
    // Stores the held record; nothing when T was never loaded.
    template <DataRecord T>
    void Save();

private:
    AntiCheatPref& m_prefs;
    std::map<std::type_index, std::shared_ptr<void>> m_loaded;
};

template <DataRecord T>
T& DataRecords::Init() {
    auto record = std::make_shared<T>();
    if (auto text = m_prefs.GetString(T::kDataPref)) {
        try {
            auto json = nlohmann::ordered_json::parse(*text);
            auto loaded = std::make_shared<T>();
            from_json(json, *loaded);
            record = std::move(loaded);
        } catch (const nlohmann::json::exception& e) {
            engine::log::Warning("{}: the stored record is unreadable ({}); starting a fresh one",
                                 T::kDataPref, e.what());
        }
    }
    m_loaded[typeid(T)] = record;
    record->InitData();
    return *record;
}

template <DataRecord T>
T& DataRecords::Instance() {
    if (auto it = m_loaded.find(typeid(T)); it != m_loaded.end())
        return *static_cast<T*>(it->second.get());
    return Init<T>();
}

template <DataRecord T>
void DataRecords::Save() {
    auto it = m_loaded.find(typeid(T));
    if (it == m_loaded.end()) return;
    m_prefs.SetString(T::kDataPref,
                      nlohmann::ordered_json(*static_cast<T*>(it->second.get())).dump());
}

}  // namespace TavrinCommon

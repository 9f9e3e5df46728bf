// Typed preference records of the SDK. Each record class is one entry of the device's preference
// store: the key is the record's name encrypted, the value its JSON text encrypted. A class names
// itself with `static constexpr std::string_view kPrefName`, reads and writes its JSON with
// to_json / from_json, and derives from BasePref<itself>. PrefRecords holds one loaded record per
// class; a stored value that does not decode, decrypt or parse reads as a fresh record.
#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/log.h"
#include "engine/device/preference_store.h"
#include "engine/device/result.h"
#include "sdk/core/pref/encrypt_utils.h"

namespace Tavrin::Core::Pref {

class PrefRecords;

template <class T>
class BasePref {
public:
    virtual ~BasePref() = default;

    // Called once on a record made because nothing readable was stored; fills first-run values.
    virtual void Init() {}
    // Stores the record. A record that PrefRecords did not load is stored nowhere.
    void Save();

private:
    friend class PrefRecords;
    PrefRecords* m_records = nullptr;
};

template <class T>
concept PrefRecord = std::derived_from<T, BasePref<T>> && std::default_initializable<T> &&
    std::convertible_to<decltype(T::kPrefName), std::string_view> &&
    requires(const T& t, T& out, const nlohmann::ordered_json& j) {
    {nlohmann::ordered_json(t)};
    from_json(j, out);
};

class PrefRecords {
public:
    PrefRecords(engine::PreferenceStore& store, std::string_view keyString)
        : m_store(store), m_cipher(keyString) {}

    // The record, loaded from the store on first use and kept for the life of this object.
    template <PrefRecord T>
    T& Instance();
    // Writes the loaded record and the store's file; nothing when T was never loaded.
    template <PrefRecord T>
    void Save();

    // The preference key of T: its name, encrypted.
    template <PrefRecord T>
    std::string PrefName() const {
        return m_cipher.Encrypt(T::kPrefName);
    }

    const EncryptUtils& cipher() const { return m_cipher; }

private:
    // The stored object of an entry, or why it is unreadable. Empty text is no failure: "{}".
    engine::Result<nlohmann::ordered_json> ReadStored(const std::string& prefName) const;
    void Store(const std::string& prefName, const nlohmann::ordered_json& record);

    engine::PreferenceStore& m_store;
    EncryptUtils m_cipher;
    std::map<std::type_index, std::shared_ptr<void>> m_loaded;
};

template <class T>
void BasePref<T>::Save() {
    if (m_records) m_records->Save<T>();
}

template <PrefRecord T>
T& PrefRecords::Instance() {
    if (auto it = m_loaded.find(typeid(T)); it != m_loaded.end())
        return *static_cast<T*>(it->second.get());

    std::string prefName = PrefName<T>();
    bool fresh = !m_store.Has(prefName) || m_store.GetString(prefName).empty();
    auto record = std::make_shared<T>();
    if (!fresh) {
        auto stored = ReadStored(prefName);
        try {
            if (!stored.ok()) throw std::runtime_error(stored.error());
            from_json(*stored, *record);
        } catch (const std::exception& e) {
            engine::log::Warning("{}: the stored record is unreadable ({}); starting a fresh one",
                                 T::kPrefName, e.what());
            record = std::make_shared<T>();
            fresh = true;
        }
    }
    record->m_records = this;
    m_loaded[typeid(T)] = record;
    if (fresh) record->Init();
    return *record;
}

template <PrefRecord T>
void PrefRecords::Save() {
    auto it = m_loaded.find(typeid(T));
    if (it == m_loaded.end()) return;
    Store(PrefName<T>(), nlohmann::ordered_json(*static_cast<const T*>(it->second.get())));
}

}  // namespace Tavrin::Core::Pref

/*
 * Reads and writes one JSON object per preference name as encrypted text. A name with nothing
 * stored reads as an empty object, while text that does not decrypt or parse comes back as a
 * failure.
 */
#include "sdk/core/pref/base_pref.h"

namespace Tavrin::Core::Pref {

engine::Result<nlohmann::ordered_json> PrefRecords::ReadStored(const std::string& prefName) const {
    std::string stored = m_store.GetString(prefName);
    if (stored.empty()) return nlohmann::ordered_json::object();
    auto text = m_cipher.Decrypt(stored);
    if (!text.ok()) return text.failure();
    // Parsing without exceptions marks bad text as discarded, which the next check catches.
    auto json = nlohmann::ordered_json::parse(*text, nullptr, false);
    if (json.is_discarded()) return engine::Fail("not JSON");
    if (!json.is_object()) return engine::Fail("not a JSON object");
    return json;
}

void PrefRecords::Store(const std::string& prefName, const nlohmann::ordered_json& record) {
    m_store.SetString(prefName, m_cipher.Encrypt(record.dump()));
    if (auto saved = m_store.Save(); !saved.ok())
        engine::log::Warning("the preferences could not be written: {}", saved.error());
}

}  // namespace Tavrin::Core::Pref

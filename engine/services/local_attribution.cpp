#include "engine/services/local_attribution.h"

#include <nlohmann/json.hpp>

#include "engine/core/random.h"

namespace engine {

LocalAttribution::LocalAttribution(EventLog& log, PreferenceStore& preferences)
    : m_log(log), m_preferences(preferences) {}

void LocalAttribution::TrackEvent(std::string_view name, const EventParameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    m_log.Append("attribution", name, params);
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& r) {
    m_log.Append("attribution", "ad_revenue",
                 {{"format", AdFormatName(r.format)},
                  {"unit", r.unit},
                  {"network", r.network},
                  {"placement", r.placement},
                  {"revenue", r.revenue},
                  {"currency", "USD"}});
}

void LocalAttribution::RequestDeviceId(std::function<void(const std::string&)> done) {
    std::string id = m_preferences.GetString(kDeviceIdKey);
    if (id.empty()) {
        static constexpr char kHex[] = "0123456789abcdef";
        Random random = Random::Fresh();
        for (int i = 0; i < 32; ++i) id += kHex[random.NextBelow(16)];
        m_preferences.SetString(std::string(kDeviceIdKey), id);
    }
    if (done) done(id);
}

}  // namespace engine

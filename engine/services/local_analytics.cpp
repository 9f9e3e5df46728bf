#include "engine/services/local_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace engine {

namespace {

int Depth(const nlohmann::json& j, int limit) {
    if (limit < 0 || !j.is_structured()) return 0;
    int deepest = 0;
    for (const auto& child : j) deepest = std::max(deepest, Depth(child, limit - 1));
    return deepest + 1;
}

}  // namespace

LocalAnalytics::LocalAnalytics(EventLog& log, std::map<std::string, std::string> builtIn,
                               std::string_view overlayJson)
    : m_log(log), m_values(builtIn.begin(), builtIn.end()) {
    if (overlayJson.empty()) return;
    if (overlayJson.size() > kMaxOverlayBytes) {
        log::Warning("remote values of the settings are longer than {} bytes; ignored",
                     kMaxOverlayBytes);
        return;
    }
    auto overlay = nlohmann::json::parse(overlayJson, nullptr, false);
    if (overlay.is_discarded() || !overlay.is_object()) {
        log::Warning("remote values of the settings are not a JSON object; ignored");
        return;
    }
    if (Depth(overlay, kMaxOverlayDepth + 1) > kMaxOverlayDepth) {
        log::Warning("remote values of the settings are nested too deeply; ignored");
        return;
    }
    for (const auto& [key, value] : overlay.items())
        m_values[key] = value.is_string() ? value.get<std::string>() : value.dump();
}

void LocalAnalytics::LogEvent(std::string_view name, const EventParameters& parameters) {
    nlohmann::json params = nlohmann::json::object();
    for (const auto& [key, value] : parameters) params[key] = value;
    m_log.Append("analytics", name, params);
}

void LocalAnalytics::FetchRemoteValues(std::function<void(bool ok)> done) {
    if (done) done(true);
}

std::optional<std::string> LocalAnalytics::RemoteValue(std::string_view key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine

/*
 * Passes each event and ad revenue record to a list of sinks, in list order. The list is filled
 * from the sinks on the same scene object at creation and can be added to later. Each sink looks
 * up its service when called and does nothing if that service is absent, then converts the typed
 * pairs into the form the service takes.
 */
#include "sdk/logger/tavrin_logger.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

engine::EventParameters AsTexts(const LogParams& pairs) {
    engine::EventParameters out;
    for (const auto& [key, value] : pairs) out.emplace_back(key, value.Text());
    return out;
}

}  // namespace

void TavrinLogger::OnCreate() {
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
    // Picks up only the sinks already on the object at this moment; one attached later has to be
    // passed to AddLogger.
    for (ILogger* sink : gameObject().GetComponents<ILogger>()) m_loggers.push_back(sink);
}

void TavrinLogger::Log(std::string_view eventName, const LogParams& parameters) {
    nlohmann::json params = nlohmann::json::array();
    // Each pair becomes a two-element array, not an object member, so repeated keys and their
    // order stay visible in the debug line.
    for (const auto& [key, value] : parameters) params.push_back({key, value.Json()});
    engine::log::Debug("TavrinLogger: eventName={}, params={}", eventName, params.dump());
    for (ILogger* sink : m_loggers) sink->Log(eventName, parameters);
}

void TavrinLogger::LogAdRevenue(std::string_view source, double revenue,
                                std::string_view currencyCode, const LogParams& otherParameters) {
    for (ILogger* sink : m_loggers)
        sink->LogAdRevenue(source, revenue, currencyCode, otherParameters);
}

void AttributionLogger::Log(std::string_view eventName, const LogParams& parameters) {
    auto token = eventToTokens.find(eventName);
    engine::Attribution* attribution = TavrinSdk::services().attribution;
    // An event with no entry in eventToTokens is skipped silently.
    if (token == eventToTokens.end() || !attribution) return;
    engine::EventParameters callback = AsTexts(parameters);
    // The token travels as an ordinary parameter, placed ahead of the event's own.
    callback.insert(callback.begin(), {"token", token->second});
    attribution->TrackEvent(eventName, callback);
}

void AttributionLogger::LogAdRevenue(std::string_view source, double revenue,
                                     std::string_view currencyCode,
                                     const LogParams& otherParameters) {
    engine::Attribution* attribution = TavrinSdk::services().attribution;
    if (!attribution) return;
    engine::AdRevenue record;
    record.network = std::string(source);
    record.revenue = revenue;
    // Only these two keys are taken over; if one is repeated, its last value wins.
    for (const auto& [key, value] : otherParameters) {
        if (key == "unit") record.unit = value.Text();
        if (key == "placement") record.placement = value.Text();
    }
    (void)currencyCode;  // the attribution service takes US dollars
    attribution->TrackAdRevenue(record);
}

void AnalyticsServiceLogger::Log(std::string_view eventName, const LogParams& parameters) {
    engine::Analytics* analytics = TavrinSdk::services().analytics;
    if (!analytics) return;
    engine::EventParameters out;
    for (const auto& [key, value] : parameters) {
        const auto& v = value.value();
        // Numbers keep their type. Flags, texts and arrays go as text, so true arrives as "True"
        // and the ints 1 and 2 as "1;2".
        if (std::holds_alternative<int>(v) || std::holds_alternative<int64_t>(v) ||
            std::holds_alternative<float>(v) || std::holds_alternative<double>(v))
            out.emplace_back(key, value.Json());
        else
            out.emplace_back(key, value.Text());
    }
    analytics->LogEvent(eventName, out);
}

}  // namespace Tavrin

/*
 * Starts analytics and turns the fetched remote values into the current RemoteConfig. Init logs
 * the login event and begins a fetch whose callback runs LoadRemoteConfig, which collects the
 * known keys, builds a record, installs it and then raises eventRemoteConfigLoaded. The
 * single-value readers bypass that record and ask the service directly on each call. Without a
 * service nothing is fetched, the event is not raised and the readers return their defaults.
 */
#include "sdk/analytics_service_manager.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/services/analytics.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

engine::Analytics* Service() { return TavrinSdk::services().analytics; }

// The whole text has to convert: for int, "12" gives 12, while "12.5" stops at the dot and gives
// def, as do an empty text and a number out of range.
template <class T>
T ParseOr(std::string_view key, T def) {
    engine::Analytics* a = Service();
    if (!a) return def;
    auto text = a->RemoteValue(key);
    if (!text) return def;
    T value{};
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (text->empty() || ec != std::errc() || end != text->data() + text->size()) return def;
    return value;
}

}  // namespace

void AnalyticsServiceManager::Init() {
    engine::log::Debug("AnalyticsServiceManager Init");
    engine::Analytics* analytics = Service();
    if (!analytics) {
        analyticsInitialized = false;
        engine::log::Debug(
            "analytics could not be resolved: no service; the built-in remote "
            "values stay");
        return;
    }
    analyticsInitialized = true;
    EventLogin();
    engine::log::Debug("InitRemoteConfig: fetching data (time-out {} ms, interval {} ms)",
                       kFetchTimeoutMs, kMinimumFetchIntervalMs);
    analytics->FetchRemoteValues([](bool ok) {
        if (!ok) engine::log::Debug("the remote values were not fetched; loading what is held");
        // Runs after a failed fetch too, since the service may still hold values;
        // eventRemoteConfigLoaded can therefore follow a failure.
        LoadRemoteConfig();
    });
}

void AnalyticsServiceManager::Log(std::string_view key) {
    if (!analyticsInitialized || !Service()) return;
    Service()->LogEvent(key, {{"success", 1}});
}

void AnalyticsServiceManager::EventLogin() {
    if (Service()) Service()->LogEvent("login", {});
}

void AnalyticsServiceManager::LoadRemoteConfig() {
    engine::log::Debug("LoadRemoteConfig");
    engine::Analytics* analytics = Service();
    if (!analytics) return;
    std::vector<std::pair<std::string, std::string>> values;
    for (std::string_view key : RemoteConfig::RemoteKeys())
        if (auto value = analytics->RemoteValue(key)) values.emplace_back(key, *value);
    auto config = RemoteConfig::FromRemoteValues(values);
    if (!config) return;
    // A decode that stops at the active ids ends the load there; the new record stays.
    if (!RemoteConfig::Replace(std::move(*config))) return;
    engine::log::Debug("LoadRemoteConfig Complete: {}", RemoteConfig::CONFIG().ToJson().dump());
    // Raised after Replace, so listeners that read RemoteConfig::CONFIG() get the new record.
    eventRemoteConfigLoaded.Raise();
}

std::string AnalyticsServiceManager::GetStringValueConfig(std::string_view key, std::string def) {
    engine::Analytics* a = Service();
    if (!a) return def;
    auto text = a->RemoteValue(key);
    return text && !text->empty() ? *text : def;
}

int AnalyticsServiceManager::GetIntValueConfig(std::string_view key, int def) {
    return ParseOr<int>(key, def);
}

bool AnalyticsServiceManager::GetBoolValueConfig(std::string_view key, bool def) {
    engine::Analytics* a = Service();
    if (!a) return def;
    auto text = a->RemoteValue(key);
    // An absent value compares unequal to both words and falls through to def, as do "True" and
    // "1".
    if (text == "true") return true;
    if (text == "false") return false;
    return def;
}

float AnalyticsServiceManager::GetFloatValueConfig(std::string_view key, float def) {
    return ParseOr<float>(key, def);
}

}  // namespace Tavrin

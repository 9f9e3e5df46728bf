/*
 * Holds the current remote configuration, builds new ones from key and text pairs and answers
 * questions about ad pacing and blocked placements. Several settings arrive as text that itself
 * holds JSON or a comma-separated list; installing a configuration also decodes these into the
 * members that the getters read. The pacing getters use fixed values while there is no decoded ads
 * record, and the interstitial gap also depends on the time since the first open.
 */
#include "sdk/remote_config.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "sdk/app_utils.h"
#include "sdk/json_limits.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

namespace {

RemoteConfig& Current() {
    static RemoteConfig s_config;
    return s_config;
}

std::string_view Trim(std::string_view s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the trimmed text: " 12 " gives 12, while "12a", an empty text and a
    // value too large for int give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string lower(Trim(text));
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

// Empty pieces are kept: "a,,b" gives three and an empty text gives one. The pieces are views into
// text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char at) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        size_t cut = text.find(at, start);
        // At the last piece cut is npos, so the length overshoots and substr clips it to the end
        // of the text.
        parts.push_back(text.substr(start, cut - start));
        if (cut == std::string_view::npos) return parts;
        start = cut + 1;
    }
}

// An absent member leaves out at its default; one of the wrong type throws.
template <class T>
void ReadIfThere(const nlohmann::json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) it->get_to(out);
}

// Throws nlohmann::json::exception on a member of the wrong type.
AdsConfig ReadAdsConfig(const nlohmann::json& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "not an object", &j);
    AdsConfig c;
    ReadIfThere(j, "timeStartToShowBanner", c.timeStartToShowBanner);
    ReadIfThere(j, "timeStartToShowMREC", c.timeStartToShowMREC);
    ReadIfThere(j, "timeStartToShowAppOpen", c.timeStartToShowAppOpen);
    ReadIfThere(j, "showAppOpenFirst", c.showAppOpenFirst);
    ReadIfThere(j, "timeBetweenShowBannerCollapsible", c.timeBetweenShowBannerCollapsible);
    ReadIfThere(j, "listTimeBetweenShowInterstitial", c.listTimeBetweenShowInterstitial);
    ReadIfThere(j, "listTimeStartToShowInterstitial", c.listTimeStartToShowInterstitial);
    return c;
}

int64_t ElapsedSinceFirstOpen() {
    return AppUtils::CurrentTimeSeconds() - TavrinSdk::timeFirstOpen;
}

}  // namespace

DevRemoteConfig& DevRemoteConfig::CONFIG() {
    static DevRemoteConfig s_config;
    return s_config;
}

const std::vector<std::string_view>& RemoteConfig::RemoteKeys() {
    static const std::vector<std::string_view> keys{
        "upAppVersion",        "adsConfigStr",       "logEnable",
        "blockAdsStr",         "devRemoteConfigStr", "isReward",
        "startBoosterEnabled", "challengeRevive",    "minigameActiveById"};
    return keys;
}

const RemoteConfig& RemoteConfig::CONFIG() { return Current(); }

// Decoding runs on the configuration already installed, so the result reports on the new values.
bool RemoteConfig::Replace(RemoteConfig config) {
    Current() = std::move(config);
    return Current().DecodeData();
}

std::optional<RemoteConfig> RemoteConfig::FromRemoteValues(
    const std::vector<std::pair<std::string, std::string>>& values) {
    RemoteConfig c;
    for (const auto& [key, text] : values) {
        // One bad value refuses the whole set, so the caller gets either a complete configuration
        // or none.
        auto refuse = [&](const char* type) {
            engine::log::Warning(
                "remote value {} = '{}' is not {}; the remote values are not "
                "loaded",
                key, text.substr(0, 64), type);
            return std::nullopt;
        };
        if (text.size() > kMaxTextBytes) return refuse("of a sane length");
        auto setInt = [&](int& field) {
            // The field changes only when the text parses; the returned flag lets the caller
            // refuse with the type it expected.
            auto v = ParseInt(text);
            if (v) field = *v;
            return v.has_value();
        };
        auto setBool = [&](bool& field) {
            auto v = ParseBool(text);
            if (v) field = *v;
            return v.has_value();
        };
        if (key == "upAppVersion") {
            if (!setInt(c.upAppVersion)) return refuse("a whole number");
        } else if (key == "logEnable") {
            if (!setBool(c.logEnable)) return refuse("true or false");
        } else if (key == "isReward") {
            if (!setBool(c.isReward)) return refuse("true or false");
        } else if (key == "startBoosterEnabled") {
            if (!setBool(c.startBoosterEnabled)) return refuse("true or false");
        } else if (key == "challengeRevive") {
            if (!setBool(c.challengeRevive)) return refuse("true or false");
        } else if (key == "adsConfigStr") {
            c.adsConfigStr = text;
        } else if (key == "blockAdsStr") {
            c.blockAdsStr = text;
        } else if (key == "devRemoteConfigStr") {
            c.devRemoteConfigStr = text;
        } else if (key == "minigameActiveById") {
            c.minigameActiveById = text;
        } else if (key == "adsConfig" || key == "setBlockAds" || key == "active") {
            // These members are not taken as remote text and refuse the set, whereas a key that no
            // branch names is passed over.
            return refuse("a remote field");
        }
    }
    return c;
}

bool RemoteConfig::IsUpAppVersion() const {
    // A threshold of 0 or less turns the check off. With 12, app versions 12 and up give true and
    // 11 gives false.
    return upAppVersion > 0 && AppUtils::GetAppVersion() >= upAppVersion;
}

bool RemoteConfig::IsBlockAds(std::string_view placement) const {
    // The empty check matters because a list such as "a,,b" puts an empty name into the set, which
    // would otherwise match a call without a placement.
    return !placement.empty() && setBlockAds.contains(placement);
}

bool RemoteConfig::IsShowAppOpenFirst() const {
    return adsConfig && !IsUpAppVersion() && adsConfig->showAppOpenFirst;
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
    if (!adsConfig || adsConfig->listTimeBetweenShowInterstitial.empty() ||
        adsConfig->listTimeStartToShowInterstitial.empty())
        return 60;
    const auto& gaps = adsConfig->listTimeBetweenShowInterstitial;
    const auto& starts = adsConfig->listTimeStartToShowInterstitial;
    const double elapsed = static_cast<double>(ElapsedSinceFirstOpen());
    // Walks back from the last start time to the first one already passed and takes the gap at the
    // same index, or the last gap if that list is shorter. With starts 0, 300, 600 and gaps 90,
    // 45, an elapsed 200 gives 90 and 700 gives 45. An elapsed 0 has passed no start, as the
    // comparison is strict, and gives 60. The start times need to be in ascending order for this.
    for (size_t i = starts.size(); i-- > 0;)
        if (starts[i] < elapsed) return gaps[std::min(i, gaps.size() - 1)];
    return 60;
}

float RemoteConfig::GetTimeStartToShowInterstitial() const {
    if (!adsConfig || adsConfig->listTimeStartToShowInterstitial.empty()) return 60;
    return adsConfig->listTimeStartToShowInterstitial.front();
}

float RemoteConfig::GetTimeStartToShowBanner() const {
    return adsConfig ? adsConfig->timeStartToShowBanner : 0;
}
float RemoteConfig::GetTimeStartToShowMREC() const {
    return adsConfig ? adsConfig->timeStartToShowMREC : 0;
}
float RemoteConfig::GetTimeStartToShowAppOpen() const {
    return adsConfig ? adsConfig->timeStartToShowAppOpen : 0;
}
float RemoteConfig::GetTimeBetweenShowBannerCollapsible() const {
    return adsConfig ? adsConfig->timeBetweenShowBannerCollapsible : 30;
}

// An empty text leaves its decoded member as it is, so each block below runs only for text that
// was given.
bool RemoteConfig::DecodeData() {
    if (!adsConfigStr.empty()) {
        auto json = ParseLimited(adsConfigStr, kMaxTextBytes, kMaxDepth);
        try {
            // Thrown so that unparsable text and members of the wrong type end in the same
            // handler.
            if (!json) throw std::runtime_error("not JSON, or too long or deep");
            // A JSON null removes the ads record, and the getters then use their own fixed values.
            // Unreadable text instead gives a default-built record, whose values the getters do
            // read.
            adsConfig = json->is_null() ? std::nullopt : std::optional(ReadAdsConfig(*json));
        } catch (const std::exception& e) {
            engine::log::Warning("adsConfigStr is unreadable ({}); the default pacing holds",
                                 e.what());
            adsConfig = AdsConfig{};
        }
    }
    if (!devRemoteConfigStr.empty()) {
        auto json = ParseLimited(devRemoteConfigStr, kMaxTextBytes, kMaxDepth);
        if (!json || !(json->is_object() || json->is_null()))
            engine::log::Warning("devRemoteConfigStr is unreadable; an empty record holds");
        DevRemoteConfig::CONFIG() = DevRemoteConfig{};
    }
    if (!minigameActiveById.empty()) {
        // Collected apart from active, so that a bad piece leaves that list untouched: "1,2,x"
        // stores neither 1 nor 2.
        std::vector<int> ids;
        for (std::string_view piece : Split(minigameActiveById, ',')) {
            auto id = ParseInt(piece);
            if (!id) {
                engine::log::Warning(
                    "minigameActiveById '{}' holds '{}', not a number; the "
                    "active mini-games stay as they were",
                    minigameActiveById.substr(0, 64), piece.substr(0, 16));
                return false;
            }
            ids.push_back(*id);
        }
        active = std::move(ids);
    }
    if (!blockAdsStr.empty()) {
        // Emptied first, so that names from an earlier text do not stay blocked. The pieces are
        // trimmed, so "a, b" blocks "b" without the space.
        setBlockAds.clear();
        for (std::string_view piece : Split(blockAdsStr, ',')) setBlockAds.emplace(Trim(piece));
    }
    return true;
}

// Writes the text settings as received, plus the decoded mini-game list. The decoded ads record
// and blocked set are left out; their source texts are included.
nlohmann::json RemoteConfig::ToJson() const {
    nlohmann::json j;
    j["upAppVersion"] = upAppVersion;
    j["adsConfigStr"] = adsConfigStr;
    j["logEnable"] = logEnable;
    j["blockAdsStr"] = blockAdsStr;
    j["devRemoteConfigStr"] = devRemoteConfigStr;
    j["isReward"] = isReward;
    j["startBoosterEnabled"] = startBoosterEnabled;
    j["challengeRevive"] = challengeRevive;
    j["minigameActiveById"] = minigameActiveById;
    j["active"] = active;
    return j;
}

}  // namespace Tavrin

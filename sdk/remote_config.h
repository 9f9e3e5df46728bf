// The remote configuration: switches and ad pacing that the game reads, with built-in defaults
// that hold until the remote values have been loaded. A load replaces the record whole, so
// readers ask RemoteConfig::CONFIG() each time and keep no reference to an older one.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// Ad pacing; times in seconds.
struct AdsConfig {
    float timeStartToShowBanner = 0;  // after the first open
    float timeStartToShowMREC = 0;
    float timeStartToShowAppOpen = 0;
    bool showAppOpenFirst = true;
    float timeBetweenShowBannerCollapsible = 30;                  // carried, not applied
    std::vector<float> listTimeBetweenShowInterstitial{30, 22};   // least gap, one per stage
    std::vector<float> listTimeStartToShowInterstitial{60, 300};  // stage starts since first open
};

// A developer record filled from the remote values; it holds nothing yet.
struct DevRemoteConfig {
    static DevRemoteConfig& CONFIG();
};

class RemoteConfig {
public:
    // Texts longer than this, or JSON nested deeper, are refused as malformed.
    static constexpr size_t kMaxTextBytes = 16 * 1024;
    static constexpr int kMaxDepth = 8;

    int upAppVersion = -1;  // version code from which the up-app-version switch is on
    std::string adsConfigStr;
    bool logEnable = true;
    std::optional<AdsConfig> adsConfig = AdsConfig{};
    std::string blockAdsStr = "test1,test2";
    std::set<std::string, std::less<>> setBlockAds;
    std::string devRemoteConfigStr;
    bool isReward = true;
    bool startBoosterEnabled = true;
    bool challengeRevive = true;
    std::string minigameActiveById = "9,11,12,14,15,16,17,18,19,20,21";
    std::vector<int> active{9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21};

    // The remote keys: the names of the fields that remote values set.
    static const std::vector<std::string_view>& RemoteKeys();

    static const RemoteConfig& CONFIG();
    // Makes the record the current one and decodes its text fields; false when the decode
    // stopped at the active ids (see DecodeData).
    static bool Replace(RemoteConfig config);
    static void Init() {}

    // A record from remote values given as texts, by key; none (with the reason logged) when a
    // value does not convert to its field's type. Keys that are no field are ignored.
    static std::optional<RemoteConfig> FromRemoteValues(
        const std::vector<std::pair<std::string, std::string>>& values);

    bool IsUpAppVersion() const;
    bool IsBlockAds(std::string_view placement) const;
    bool IsShowAppOpenFirst() const;
    float GetTimeBetweenShowInterstitial() const;
    float GetTimeStartToShowInterstitial() const;
    float GetTimeStartToShowBanner() const;
    float GetTimeStartToShowMREC() const;
    float GetTimeStartToShowAppOpen() const;
    float GetTimeBetweenShowBannerCollapsible() const;

    // Fills adsConfig, DevRemoteConfig::CONFIG(), active and setBlockAds from the texts. Returns
    // false when the active ids do not parse: active then keeps what it had and the blocked
    // placements are not rebuilt.
    bool DecodeData();

    nlohmann::json ToJson() const;
};

}  // namespace Tavrin

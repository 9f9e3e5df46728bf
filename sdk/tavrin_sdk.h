// The services' entry: the one start-up call, the analytics calls that every event of the game
// goes through, and the user-info and leaderboard calls over the session. Static state, on the
// main thread; everything is dropped until start-up has run to its end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/log/log_value.h"
#include "sdk/session/messages.h"

namespace engine {
class AdMediation;
class Analytics;
class Attribution;
}  // namespace engine

namespace Tavrin {

enum class GameLoggerAdsType { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };
enum class GameLoggerAdsState { SHOW = 0, COMPLETE = 1, FAIL = 2 };
enum class GameLoggerLevelPlayState { PLAY = 0, WIN = 1, LOSE = 2 };

const char* Name(GameLoggerAdsType type);
const char* Name(GameLoggerAdsState state);
const char* Name(GameLoggerLevelPlayState state);

// The outside services the SDK drives; the game hands them over before start-up. Any may be
// missing: that service is then off.
struct SdkServices {
    engine::Analytics* analytics = nullptr;
    engine::Attribution* attribution = nullptr;
    engine::AdMediation* ads = nullptr;
};

class TavrinSdk {
public:
    static constexpr std::string_view kPrefTimeFirstOpen = "pref_time_first_open";
    static constexpr std::string_view kPrefCountPlay = "pref_count_play";
    static constexpr float kLogThrottle = 0.3f;  // unscaled seconds between ad or play events

    static inline int64_t timeFirstOpen = 0;  // Unix seconds of the first start on this device
    static inline bool isInitialized = false;
    static inline int abTestId = -1;
    static inline int countPlay = 0;
    static inline float lastTimeLogAds = 0;   // unscaled seconds
    static inline float lastTimeLogPlay = 0;  // unscaled seconds

    static void SetServices(SdkServices services);
    static const SdkServices& services();

    // Starts every outside service, once a process: later calls do nothing. Throws when the
    // configuration has no attribution token; the services started before that keep running.
    static void InitOnStartup();
    static void SetAbTestId(int id) { abTestId = id; }

    static void LogEvent(std::string_view eventName, const LogParams& keyValues = {});
    static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state,
                       std::string_view placement, const LogParams& keyValues = {});
    static void LogPlay(GameLoggerLevelPlayState state, const LogParams& keyValues = {});

    // Over the session, when there is one. A callback runs once: with the next reply of its
    // kind (replies carry no request id), or at once with none when there is no session.
    using KeyValues = std::vector<std::pair<std::string, std::string>>;
    static void UpdateUserInfo(const KeyValues& keyValues);
    static void GetMyUserInfo(std::vector<std::string> keys,
                              std::function<void(const SCUserInfo*)> done);
    static void GetUserInfo(std::string userId, std::vector<std::string> keys,
                            std::function<void(const SCUserInfo*)> done);
    static void GetTopRank(int boardId, int numRow, std::vector<std::string> keys,
                           std::function<void(const SCLeaderBoard*)> done);
    static void GetNearbyMyRank(int boardId, int numAbove, int numBelow,
                                std::vector<std::string> keys,
                                std::function<void(const SCMyRank*)> done);
    static void GetMyRank(int boardId, std::vector<std::string> keys,
                          std::function<void(const SCMyRank*)> done);

private:
    static bool Guard();
    static inline bool s_started = false;
};

}  // namespace Tavrin

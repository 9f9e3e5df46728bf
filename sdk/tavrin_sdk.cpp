/*
 * Runs the one-time start-up, then routes the game's calls two ways. Log calls pass Guard, gain
 * shared fields such as countPlay and go to TavrinLog, and three ad cases are reported to
 * AnalyticsServiceManager as well. User and rank calls go to the ServerLogger instance; those with
 * a callback attach a one-shot handler to its reply signal before they send the request. Both
 * routes test isInitialized, so InitOnStartup has to finish first.
 */
#include "sdk/tavrin_sdk.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/analytics_service_manager.h"
#include "sdk/app_utils.h"
#include "sdk/attribution_manager.h"
#include "sdk/log/tavrin_log.h"
#include "sdk/remote_config.h"
#include "sdk/session/server_logger.h"
#include "sdk/tavrin_config.h"

namespace Tavrin {

namespace {

// Borrowed pointers: nothing here deletes the services.
SdkServices s_services;

}  // namespace

const char* Name(GameLoggerAdsType type) {
    switch (type) {
        case GameLoggerAdsType::INTERSTITIAL: return "INTERSTITIAL";
        case GameLoggerAdsType::REWARDED: return "REWARDED";
        case GameLoggerAdsType::REWARDED_INTER: return "REWARDED_INTER";
        case GameLoggerAdsType::OPEN_ADS: return "OPEN_ADS";
    }
    // Reached only by a number outside the enumerators, such as a cast from 7.
    return "";
}

const char* Name(GameLoggerAdsState state) {
    switch (state) {
        case GameLoggerAdsState::SHOW: return "SHOW";
        case GameLoggerAdsState::COMPLETE: return "COMPLETE";
        case GameLoggerAdsState::FAIL: return "FAIL";
    }
    return "";
}

const char* Name(GameLoggerLevelPlayState state) {
    switch (state) {
        case GameLoggerLevelPlayState::PLAY: return "PLAY";
        case GameLoggerLevelPlayState::WIN: return "WIN";
        case GameLoggerLevelPlayState::LOSE: return "LOSE";
    }
    return "";
}

void TavrinSdk::SetServices(SdkServices services) { s_services = services; }
const SdkServices& TavrinSdk::services() { return s_services; }

void TavrinSdk::InitOnStartup() {
    if (s_started) return;
    // Set before the work, not after: if a step throws, later calls still return at once, and
    // isInitialized stays false.
    s_started = true;
    engine::log::Debug("Tavrin SDK RuntimeInit");
    auto& prefs = engine::Device::Current().preferences();
    const std::string stored = prefs.GetString(kPrefTimeFirstOpen, "0");
    int64_t first = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), first);
    // The whole text has to be a number that fits: "12x" stops at the x and becomes 0, which then
    // counts as a first start.
    if (ec != std::errc() || end != stored.data() + stored.size()) first = 0;
    timeFirstOpen = first;
    if (timeFirstOpen == 0) {
        timeFirstOpen = AppUtils::CurrentTimeSeconds();
        prefs.SetString(std::string(kPrefTimeFirstOpen), std::to_string(timeFirstOpen));
    }
    countPlay = prefs.GetInt(kPrefCountPlay, 0);
    TavrinLog::Init();
    if (const TavrinConfig* config = TavrinConfig::CONFIG();
        config && !config->sessionServer.empty())
        ServerLogger::Create(config->sessionServer, config->caFile);
    AttributionManager::Init();
    AnalyticsServiceManager::Init();
    TavrinAdsSdk::InitAds();
    // Comes last, so log events raised by the steps above are dropped by Guard.
    isInitialized = true;
}

bool TavrinSdk::Guard() { return isInitialized && RemoteConfig::CONFIG().logEnable; }

void TavrinSdk::LogEvent(std::string_view eventName, const LogParams& keyValues) {
    if (!Guard()) return;
    LogParams pairs = keyValues;
    pairs.emplace_back("eventName", std::string(eventName));
    pairs.emplace_back("countPlay", countPlay);
    TavrinLog::Log("log_evt", pairs);
}

void TavrinSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state,
                       std::string_view placement, const LogParams& keyValues) {
    if (!Guard()) return;
    const float now = engine::Time::unscaledTime();
    // One clock serves all ad types and states: after a SHOW at 10.0, a COMPLETE at 10.2 is
    // dropped and leaves the clock at 10.0, so an event at 10.4 passes.
    if (now - lastTimeLogAds < kLogThrottle) return;
    lastTimeLogAds = now;
    LogParams pairs = keyValues;
    pairs.emplace_back("type", Name(adsType));
    pairs.emplace_back("state", Name(state));
    pairs.emplace_back("placement", std::string(placement));
    pairs.emplace_back("countPlay", countPlay);
    TavrinLog::Log("log_ads", pairs);
    // Comes after the throttle, so a dropped event reaches neither log. The other pairs of type
    // and state go to TavrinLog only.
    if (adsType == GameLoggerAdsType::INTERSTITIAL && state == GameLoggerAdsState::SHOW)
        AnalyticsServiceManager::Log("ad_show_interstitial");
    else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::SHOW)
        AnalyticsServiceManager::Log("ad_show_rewarded");
    else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::COMPLETE)
        AnalyticsServiceManager::Log("ad_complete_rewarded");
}

void TavrinSdk::LogPlay(GameLoggerLevelPlayState state, const LogParams& keyValues) {
    // Counted before Guard and the throttle, so a start counts even when no record is sent. With
    // countPlay at 4, PLAY makes it 5, and the WIN that follows also carries 5.
    if (state == GameLoggerLevelPlayState::PLAY) {
        ++countPlay;
        // Without a current engine there are no preferences to write, and the count changes in
        // memory only.
        if (engine::Engine::HasCurrent())
            engine::Device::Current().preferences().SetInt(std::string(kPrefCountPlay), countPlay);
    }
    if (!Guard()) return;
    const float now = engine::Time::unscaledTime();
    // Play events have their own clock, so an ad event just before does not hold one back.
    if (now - lastTimeLogPlay < kLogThrottle) return;
    lastTimeLogPlay = now;
    LogParams pairs = keyValues;
    pairs.emplace_back("state", Name(state));
    pairs.emplace_back("countPlay", countPlay);
    TavrinLog::Log("log_play", pairs);
}

namespace {

ServerLogger* Session() {
    return TavrinSdk::isInitialized ? ServerLogger::Instance.Get() : nullptr;
}

// Attaches done to the reply signal for the next reply only.
template <class Reply>
void Once(engine::Signal<const Reply&>& signal, std::function<void(const Reply*)> done) {
    // Connect returns the id only after the lambda is built, so the lambda shares a cell that is
    // filled afterwards.
    auto id = std::make_shared<engine::ConnectionId>(0);
    *id = signal.Connect([&signal, id, done = std::move(done)](const Reply& reply) {
        // Detached before done is called, so a reply raised from inside done cannot run it again.
        signal.Disconnect(*id);
        if (done) done(&reply);
    });
}

}  // namespace

void TavrinSdk::UpdateUserInfo(const KeyValues& keyValues) {
    if (ServerLogger* s = Session()) s->UpdateProperty(std::nullopt, keyValues);
}

void TavrinSdk::GetMyUserInfo(std::vector<std::string> keys,
                              std::function<void(const SCUserInfo*)> done) {
    ServerLogger* s = Session();
    // The void() gives both branches the type void, so an empty callback is simply skipped.
    if (!s) return done ? done(nullptr) : void();
    // Attached before the request goes out, so that even an immediate reply finds its handler.
    Once(s->OnUserInfo, std::move(done));
    s->GetUserInfo(std::nullopt, std::move(keys));
}

void TavrinSdk::GetUserInfo(std::string userId, std::vector<std::string> keys,
                            std::function<void(const SCUserInfo*)> done) {
    ServerLogger* s = Session();
    if (!s) return done ? done(nullptr) : void();
    Once(s->OnUserInfo, std::move(done));
    s->GetUserInfo(std::move(userId), std::move(keys));
}

void TavrinSdk::GetTopRank(int boardId, int numRow, std::vector<std::string> keys,
                           std::function<void(const SCLeaderBoard*)> done) {
    ServerLogger* s = Session();
    if (!s) return done ? done(nullptr) : void();
    Once(s->OnLeaderBoard, std::move(done));
    // A numRow of 10 asks for the range from 0 to 10.
    s->GetLeaderBoard(boardId, 0, numRow, std::move(keys));
}

void TavrinSdk::GetNearbyMyRank(int boardId, int numAbove, int numBelow,
                                std::vector<std::string> keys,
                                std::function<void(const SCMyRank*)> done) {
    ServerLogger* s = Session();
    if (!s) return done ? done(nullptr) : void();
    Once(s->OnMyRank, std::move(done));
    s->GetMyRank(boardId, numAbove, numBelow, std::move(keys));
}

void TavrinSdk::GetMyRank(int boardId, std::vector<std::string> keys,
                          std::function<void(const SCMyRank*)> done) {
    // Zero rows above and below; the answer comes through the same OnMyRank signal.
    GetNearbyMyRank(boardId, 0, 0, std::move(keys), std::move(done));
}

}  // namespace Tavrin

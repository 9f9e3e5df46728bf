/*
 * Drives the SDK's static facade, loggers, remote configuration, version code and start-up on an
 * engine whose clock is stepped by hand. Two recording doubles take the place of the analytics and
 * attribution services: a test hands them to TavrinSdk::SetServices, sends events through a logger
 * or the facade, then reads back what arrived. Much of the state under test is static, such as
 * isInitialized, abTestId, the cached version code and the current TavrinConfig and RemoteConfig.
 * A test therefore sets what it depends on before it calls in.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/services/analytics.h"
#include "engine/services/attribution.h"
#include "sdk/analytics_service_manager.h"
#include "sdk/app_utils.h"
#include "sdk/log/tavrin_log.h"
#include "sdk/logger/tavrin_logger.h"
#include "sdk/remote_config.h"
#include "sdk/session/messages.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"
#include "sdk_fixture.h"

namespace Tavrin {
namespace {

using com::tavrin::sdk::message::CSInitSession;
using Values = std::vector<std::pair<std::string, std::string>>;

// Keeps event names in order of arrival and drops their parameters, which is enough to see what
// got through and how often.
class CountingAnalytics final : public engine::Analytics {
public:
    void LogEvent(std::string_view name, const engine::EventParameters&) override {
        names.emplace_back(name);
    }
    // Reports success inside the call, so a fetch needs no frames to finish.
    void FetchRemoteValues(std::function<void(bool)> done) override { done(true); }
    std::optional<std::string> RemoteValue(std::string_view key) const override {
        // A linear search: with a duplicate key the first entry wins, and an absent key gives
        // nullopt, not an empty text.
        for (const auto& [k, v] : values)
            if (k == key) return v;
        return std::nullopt;
    }
    Values values;
    std::vector<std::string> names;
};

class SdkCoreTest : public testing::SdkTest {};

// Unlike the analytics double it keeps the parameters too, so a test can check how values were
// turned into text.
class RecordingAttribution final : public engine::Attribution {
public:
    void TrackEvent(std::string_view name, const engine::EventParameters& p) override {
        events.emplace_back(name, p);
    }
    void TrackAdRevenue(const engine::AdRevenue& r) override { revenue.push_back(r); }
    void RequestDeviceId(std::function<void(const std::string&)> done) override { done("id"); }
    std::vector<std::pair<std::string, engine::EventParameters>> events;
    std::vector<engine::AdRevenue> revenue;
};

TEST_F(SdkCoreTest, TheFanOutLoggerFeedsEverySinkOnItsObjectInOrder) {
    CountingAnalytics analytics;
    RecordingAttribution attribution;
    // The services hold pointers to these locals. The fixture's destructor sets empty services
    // again, so the next test does not inherit them.
    TavrinSdk::SetServices({&analytics, &attribution, nullptr});
    engine::GameObject& object = world().CreateObject("Loggers");
    {
        // The two sinks and the fan-out logger go on one object inside one scope, and the logger
        // is looked up after that scope has closed.
        engine::World::BuildScope build(world());
        object.AddComponent<AttributionLogger>().eventToTokens = {{"win", "tok-win"}};
        object.AddComponent<AnalyticsServiceLogger>();
        object.AddComponent<TavrinLogger>();
    }
    TavrinLogger* logger = TavrinLogger::Instance.Get();
    ASSERT_NE(logger, nullptr);
    // The fan-out logger does not count itself: 2 is the attribution sink and the analytics sink.
    EXPECT_EQ(logger->loggerCount(), 2u);
    logger->Log("win", {{"level", 3}, {"t", 2.5f}});
    logger->Log("lose", {});
    EXPECT_EQ(analytics.names, (std::vector<std::string>{"win", "lose"}));
    ASSERT_EQ(attribution.events.size(), 1u) << "only events with a token reach attribution";
    // back() is the parameter "t": the float 2.5f reaches attribution as the text "2.5".
    EXPECT_EQ(attribution.events[0].second.back().second, "2.5");
    logger->LogAdRevenue("house", 0.5, "USD", {{"unit", "inter"}});
    ASSERT_EQ(attribution.revenue.size(), 1u);
    // The ad unit is taken from the "unit" entry of the parameters, not passed as an argument of
    // its own.
    EXPECT_EQ(attribution.revenue[0].unit, "inter");
}

TEST_F(SdkCoreTest, TheVersionCodeIsTheSecondPartWhenTheTextFits) {
    // With an A/B id of -1 the code is the second part alone, so "1.12" gives 12. With id 2 the
    // same text gives 12002, which is 12 * 1000 + 2. "1.2.3" has a code and "3.4.5" has none, so
    // the number of parts does not decide it by itself.
    struct Case {
        const char* text;
        int abTestId;
        std::optional<int> code;
    };
    const Case cases[] = {{"1.12", -1, 12}, {"3.4", -1, 4},  {"1.2.3", -1, 2},   {"3.4.5", -1, {}},
                          {"1", -1, {}},    {"1.x", -1, {}}, {"1.12", 2, 12002}, {"0.1", -1, 1}};
    for (const auto& c : cases) {
        // A new capture for each case keeps the counts apart: a text without a code must log
        // exactly one error, one with a code none.
        engine::LogCapture capture;
        EXPECT_EQ(AppUtils::ParseVersionCode(c.text, c.abTestId), c.code) << c.text;
        EXPECT_EQ(capture.Count(engine::LogLevel::Error), c.code ? 0 : 1) << c.text;
    }
    TavrinConfig config;
    config.appVersionName = "1.12";
    TavrinConfig::Set(config);
    EXPECT_EQ(AppUtils::GetAppVersion(), 12);
    // A fresh computation with id 4 would differ from the plain 12, as the 12002 case above shows,
    // so an unchanged 12 means the stored code was returned.
    TavrinSdk::abTestId = 4;
    EXPECT_EQ(AppUtils::GetAppVersion(), 12) << "the code is kept once computed";
    // The id is static and outlasts this test, so it goes back to the value that means no A/B test
    // in the cases above.
    TavrinSdk::abTestId = -1;
}

TEST_F(SdkCoreTest, RemoteValuesBecomeANewRecordOrNoneWhenOneDoesNotConvert) {
    EXPECT_FALSE(RemoteConfig::CONFIG().IsBlockAds("test1")) << "nothing blocked before a load";
    EXPECT_EQ(RemoteConfig::CONFIG().active.size(), 11u);
    EXPECT_FALSE(RemoteConfig::CONFIG().IsUpAppVersion());

    // One value that does not convert refuses the whole record, not just its field. An unknown key
    // is ignored. "active" is refused as a key because that list is decoded from
    // minigameActiveById and is not itself a remote value.
    struct Case {
        const char* name;
        Values values;
        bool loads;
    };
    const Case cases[] = {
        {"no values", {}, true},
        {"a bool that is not one", {{"logEnable", "yes"}}, false},
        {"an int that is not one", {{"upAppVersion", "12.5"}}, false},
        {"a decoded field named", {{"active", "[1]"}}, false},
        {"an unknown key", {{"whatever", "1"}}, true},
        {"an oversized text", {{"adsConfigStr", std::string(100000, ' ')}}, false},
    };
    for (const auto& c : cases) {
        // Nothing reads this capture; it takes in whatever a refused record logs.
        engine::LogCapture capture;
        EXPECT_EQ(RemoteConfig::FromRemoteValues(c.values).has_value(), c.loads) << c.name;
    }

    // Blanks around the ids are accepted, and so is a capital letter in "False". FromRemoteValues
    // builds the record, and Replace makes it the one CONFIG() returns.
    auto loaded = RemoteConfig::FromRemoteValues(
        {{"minigameActiveById", "3, 5 ,7"}, {"upAppVersion", "12"}, {"logEnable", "False"}});
    ASSERT_TRUE(loaded);
    ASSERT_TRUE(RemoteConfig::Replace(*loaded));
    const RemoteConfig& config = RemoteConfig::CONFIG();
    EXPECT_EQ(config.active, (std::vector<int>{3, 5, 7}));
    EXPECT_TRUE(config.IsBlockAds("test1")) << "the built-in blocked list holds after a load";
    // Names are compared by case: "test1" is blocked, "Test1" is not.
    EXPECT_FALSE(config.IsBlockAds("Test1"));
    EXPECT_FALSE(config.logEnable);

    // The answer is true once the app's code reaches upAppVersion: 12 against 12 is, 11 against 12
    // is not. Zero switches the check off, so even 50 against 0 is false.
    for (auto [name, version, up] : {std::tuple{"1.12", 12, true}, std::tuple{"1.11", 12, false},
                                     std::tuple{"1.50", 0, false}}) {
        // Clears the stored version code. Without this the second case would still read the 12
        // computed for the first.
        AppUtils::appVersion = -1;
        TavrinConfig tc;
        tc.appVersionName = name;
        TavrinConfig::Set(tc);
        RemoteConfig c;
        c.upAppVersion = version;
        EXPECT_EQ(c.IsUpAppVersion(), up) << name << " against " << version;
    }
}

TEST_F(SdkCoreTest, BadTextFieldsFallBackAsTheirRecordsSay) {
    // The two text fields fail differently. Bad pacing text costs a warning and falls back to the
    // default pacing, yet Replace still returns true. A bad id list makes Replace return false,
    // while CONFIG() goes on giving the default ids.
    struct Case {
        const char* name;
        std::string adsConfigStr, active;
        bool decodes;
        std::vector<int> ids;
        float gapAt61;  // seconds between interstitials 61 s after the first open
        int warnings;
    };
    const std::vector<int> defaults{9, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21};
    // A JSON null is not a failure: it logs nothing and gives a gap of 60, where the fallback
    // gives 30. The nested case is 50 brackets deep and is treated like text that is not JSON.
    const Case cases[] = {
        {"defaults", "", "", true, defaults, 30, 0},
        {"pacing of the wrong type", R"({"listTimeBetweenShowInterstitial":"x"})", "", true,
         defaults, 30, 1},
        {"pacing not JSON", "{", "", true, defaults, 30, 1},
        {"pacing null", "null", "", true, defaults, 60, 0},
        {"pacing too deep", std::string(50, '[') + std::string(50, ']'), "", true, defaults, 30, 1},
        {"an empty id", "", "3,,5", false, defaults, 30, 1},
        {"a word for an id", "", "3,five", false, defaults, 30, 1},
    };
    // The gap depends on the time since the first open, so the clock is fixed at 61 s before any
    // case reads it.
    SetElapsedSinceFirstOpen(61);
    for (const auto& c : cases) {
        engine::LogCapture capture;
        RemoteConfig config;
        config.adsConfigStr = c.adsConfigStr;
        // An empty entry in the table means the record keeps its built-in id list; it is not a
        // test of an empty list.
        if (!c.active.empty()) config.minigameActiveById = c.active;
        EXPECT_EQ(RemoteConfig::Replace(config), c.decodes) << c.name;
        EXPECT_EQ(RemoteConfig::CONFIG().active, c.ids) << c.name;
        EXPECT_EQ(RemoteConfig::CONFIG().GetTimeBetweenShowInterstitial(), c.gapAt61) << c.name;
        EXPECT_EQ(capture.Count(engine::LogLevel::Warning), c.warnings) << c.name;
    }
}

TEST_F(SdkCoreTest, TheFacadeDropsEventsUntilStartUpAndWhileLoggingIsOffAndThrottlesAds) {
    TavrinConfig config;
    config.logServer = "https://127.0.0.1:9/log/v1";  // never answers: events wait in the queue
    TavrinConfig::Set(config);
    CountingAnalytics analytics;
    TavrinSdk::SetServices({&analytics, nullptr, nullptr});
    TavrinLog::Init();
    TavrinLog* log = TavrinLog::Instance.Get();
    ASSERT_NE(log, nullptr);

    TavrinSdk::LogEvent("early");
    EXPECT_TRUE(log->pendingRequests.empty()) << "nothing before start-up";
    // The flags are set by hand instead of through InitOnStartup, so the test needs no attribution
    // token.
    TavrinSdk::isInitialized = true;
    AnalyticsServiceManager::analyticsInitialized = true;
    RunSeconds(1);
    TavrinSdk::LogEvent("now", {{"level", 3}});
    ASSERT_EQ(log->pendingRequests.size(), 1u);
    // Integers carry the prefix "_i" in the query, so level 3 is sent as "_i3". The facade adds
    // countPlay by itself, still 0 because no play has been logged.
    EXPECT_NE(log->pendingRequests[0].url.find("/log_evt?level=_i3&eventName=now&countPlay=_i0"),
              std::string::npos)
        << log->pendingRequests[0].url;

    TavrinSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "win");
    RunSeconds(0.1);
    // Only 0.1 s after the first, so it is dropped for both receivers: the queue stays at 2, and
    // analytics holds the name once.
    TavrinSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, "win");
    EXPECT_EQ(log->pendingRequests.size(), 2u) << "the second ad event came within 0.3 s";
    EXPECT_EQ(std::count(analytics.names.begin(), analytics.names.end(), "ad_show_interstitial"),
              1);

    RemoteConfig off;
    off.logEnable = false;
    RemoteConfig::Replace(off);
    // A full second puts the ad below past the 0.3 s limit, so the logging switch is what drops
    // it.
    RunSeconds(1);
    TavrinSdk::LogEvent("muted");
    TavrinSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, "revive");
    TavrinSdk::LogPlay(GameLoggerLevelPlayState::PLAY);
    EXPECT_EQ(log->pendingRequests.size(), 2u);
    EXPECT_EQ(TavrinSdk::countPlay, 1) << "plays are counted while logging is off";
    // The count is also stored at once, so the next start-up can read it back.
    EXPECT_EQ(device->preferences().GetInt(TavrinSdk::kPrefCountPlay), 1);
}

TEST_F(SdkCoreTest, StartUpFixesTheFirstOpenOnceAndAMissingAttributionTokenStopsIt) {
    // Puts the clock exactly at kFirstOpen, which is the time start-up should then store.
    SetElapsedSinceFirstOpen(0);
    TavrinConfig config;  // no attribution token
    TavrinConfig::Set(config);
    EXPECT_THROW(TavrinSdk::InitOnStartup(), std::runtime_error);
    EXPECT_FALSE(TavrinSdk::isInitialized);
    EXPECT_EQ(device->preferences().GetString(TavrinSdk::kPrefTimeFirstOpen),
              std::to_string(kFirstOpen));
    EXPECT_NE(TavrinLog::Instance.Get(), nullptr) << "the event log was made before the throw";
    // The token is now valid, yet the second call leaves isInitialized false: the attempt that
    // threw has used up the one run.
    config.attributionAppToken = "token";
    TavrinConfig::Set(config);
    TavrinSdk::InitOnStartup();
    EXPECT_FALSE(TavrinSdk::isInitialized) << "start-up runs once a process";
}

TEST_F(SdkCoreTest, StartUpReadsTheStoredCountsAndMendsAFirstOpenThatIsNoNumber) {
    device->preferences().SetString(std::string(TavrinSdk::kPrefTimeFirstOpen), "12abc");
    device->preferences().SetInt(std::string(TavrinSdk::kPrefCountPlay), 4);
    // The clock is in milliseconds and the first open in seconds, hence the factor 1000. "12abc"
    // must be replaced by the current time, not read as 12.
    AppUtils::SetNow(kFirstOpen * 1000);
    TavrinConfig config;
    config.attributionAppToken = "token";
    TavrinConfig::Set(config);
    TavrinSdk::InitOnStartup();
    EXPECT_TRUE(TavrinSdk::isInitialized);
    EXPECT_EQ(TavrinSdk::timeFirstOpen, kFirstOpen);
    EXPECT_EQ(device->preferences().GetString(TavrinSdk::kPrefTimeFirstOpen),
              std::to_string(kFirstOpen));
    EXPECT_EQ(TavrinSdk::countPlay, 4);
    // Start-up makes these objects in the world itself; they are found by going through the
    // transforms and comparing names.
    for (const char* name : {"TavrinLog", "TavrinAppOpen"}) {
        bool found = false;
        for (engine::Transform* t : world().FindObjectsOfType<engine::Transform>())
            found |= t->gameObject().name() == name;
        EXPECT_TRUE(found) << name;
    }
}

TEST_F(SdkCoreTest, UserPropertiesReadAsTheirTypesOrTheDefault) {
    com::tavrin::sdk::message::UserInfo user;
    user.properties = {{"i", "12"},    {"f", "12.5"}, {"b", "True"},
                       {"n", "false"}, {"one", "1"},  {"obj", R"({"x":3})"}};
    EXPECT_EQ(user.GetIntProperty("i", -1), 12);
    // "12.5" is not cut down to 12: a text that is not wholly an integer gives the default.
    EXPECT_EQ(user.GetIntProperty("f", -1), -1);
    EXPECT_EQ(user.GetFloatProperty("f", 0), 12.5f);
    EXPECT_EQ(user.GetDoubleProperty("missing", 2.5), 2.5);
    EXPECT_TRUE(user.GetBooleanProperty("b", false));
    EXPECT_FALSE(user.GetBooleanProperty("n", true));
    EXPECT_TRUE(user.GetBooleanProperty("one", true));
    EXPECT_EQ(user.GetObjectProperty<nlohmann::json>("obj", {})["x"], 3);
    // "True" reads as a boolean but is not valid JSON, so the object getter returns its default of
    // 7.
    EXPECT_EQ(user.GetObjectProperty<int>("b", 7), 7);

    nlohmann::json init = CSInitSession{};
    // Fields without a value are written as null and not left out, so even an empty message has
    // its ten keys.
    EXPECT_EQ(init.size(), 10u);
    EXPECT_TRUE(init["properties"].is_null());
    EXPECT_TRUE(init["accessToken"].is_null());
    EXPECT_FALSE(init["timeZone"].get<std::string>().empty());
}

}  // namespace
}  // namespace Tavrin

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"
#include "engine/device/temp_folder.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_attribution.h"

namespace engine {
namespace {

// Parsing throws on a broken line, so reading the log back also proves that every line is whole
// JSON. A file that can't be opened gives an empty list.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(LocalAnalytics, RemoteValuesAreTheBuiltInSetOverlaidByTheSettings) {
    testing::TempFolder folder;
    EventLog log(folder.path() / "events.jsonl");
    std::map<std::string, std::string> builtIn{{"glass_bridge_active", "true"},
                                               {"inter_gap", "30"}};
    // Overlay values are kept as text: the number becomes "45", a string loses its quotes, and an
    // object is written out as compact JSON. Keys the overlay doesn't name keep their built-in
    // value.
    LocalAnalytics analytics(log, builtIn,
                             R"({"inter_gap": 45, "banner": "off", "ads": {"a": [1]}})");
    bool fetched = false;
    analytics.FetchRemoteValues([&](bool ok) { fetched = ok; });
    EXPECT_TRUE(fetched);
    EXPECT_EQ(analytics.RemoteValue("glass_bridge_active"), "true");
    EXPECT_EQ(analytics.RemoteValue("inter_gap"), "45");
    EXPECT_EQ(analytics.RemoteValue("banner"), "off");
    EXPECT_EQ(analytics.RemoteValue("ads"), R"({"a":[1]})");
    EXPECT_EQ(analytics.RemoteValue("missing"), std::nullopt);

    // A bad overlay is one warning, and the built-in set stands.
    std::string deep(40, '[');
    deep = "{\"x\":" + deep + std::string(40, ']') + "}";
    // Four ways to be refused: text that doesn't parse, a top level that isn't an object, valid
    // JSON nested 41 levels deep, and valid JSON over 70000 characters long. The overlay is
    // dropped whole, so x is missing in every case.
    for (std::string bad : {std::string("{not json"), std::string("[1, 2]"), deep,
                            "{\"x\": \"" + std::string(70000, 'y') + "\"}"}) {
        LogCapture capture;
        LocalAnalytics a(log, builtIn, bad);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << bad.substr(0, 20);
        EXPECT_EQ(a.RemoteValue("inter_gap"), "30");
        EXPECT_EQ(a.RemoteValue("x"), std::nullopt);
    }
}

TEST(LocalAnalytics, EventsOfBothServicesGoToTheEventLog) {
    testing::TempFolder folder;
    EventLog log(folder.path() / "events.jsonl");
    LocalAnalytics analytics(log, {}, "");
    PreferenceStore preferences(folder.path() / "preferences");
    LocalAttribution attribution(log, preferences);
    analytics.LogEvent("level_end", {{"level", 3}, {"name", "Glass Bridge"}, {"win", true}});
    attribution.TrackAdRevenue({AdFormat::Rewarded, "rew", "house", "revive", 0.0});
    auto lines = Lines(log.file());
    // An ASSERT, because the lines are indexed next.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["source"], "analytics");
    EXPECT_EQ(lines[0]["event"], "level_end");
    EXPECT_EQ(lines[0]["params"]["name"], "Glass Bridge");
    EXPECT_EQ(lines[0]["params"]["win"], true);
    EXPECT_EQ(lines[1]["source"], "attribution");
    EXPECT_EQ(lines[1]["params"]["format"], "rewarded");
    EXPECT_EQ(lines[1]["params"]["placement"], "revive");
}

TEST(EventLog, NeverGrowsPastItsCapAndKeepsTheNewestWholeLines) {
    testing::TempFolder folder;
    const size_t cap = 4096;
    EventLog log(folder.path() / "events.jsonl", cap);
    for (int i = 0; i < 500; ++i) {
        log.Append("analytics", "tick", {{"i", i}});
        // The size is checked after every append, so the file may not pass the cap even for a
        // moment between trims.
        ASSERT_LE(std::filesystem::file_size(log.file()), cap) << i;
    }
    auto lines = Lines(log.file());  // every line parses: none was cut in half
    // Trimming has to leave a useful stretch of history, and the loop below needs several lines to
    // compare.
    ASSERT_GT(lines.size(), 20u);
    EXPECT_EQ(lines.back()["params"]["i"], 499);
    // Consecutive numbers show that only the oldest lines were dropped, with no gap in the middle.
    for (size_t k = 1; k < lines.size(); ++k)
        EXPECT_EQ(lines[k]["params"]["i"].get<int>(), lines[k - 1]["params"]["i"].get<int>() + 1);

    LogCapture capture;
    // The text alone fills the cap, so this event can never fit. It is dropped with a warning, and
    // tick 499 stays the last line.
    log.Append("analytics", "huge", {{"s", std::string(cap, 'x')}});
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(Lines(log.file()).back()["params"]["i"], 499);
}

TEST(LocalAttribution, TheDeviceIdIsMadeOnceAndKept) {
    testing::TempFolder folder;
    EventLog log(folder.path() / "events.jsonl");
    std::string first, second;
    {
        PreferenceStore preferences(folder.path() / "preferences");
        LocalAttribution attribution(log, preferences);
        attribution.RequestDeviceId([&](const std::string& id) { first = id; });
        // The id must reach the disk before this scope ends, because the second store shares only
        // the folder with the first.
        ASSERT_TRUE(preferences.Save().ok());
    }
    PreferenceStore preferences(folder.path() / "preferences");
    LocalAttribution attribution(log, preferences);
    attribution.RequestDeviceId([&](const std::string& id) { second = id; });
    // The length check keeps two empty ids from passing as equal.
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace engine

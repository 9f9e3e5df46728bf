/*
 * Brings up the ads, remote-config and attribution services in two ways and reads the outcome back
 * through the SDK's static state. One test goes through a whole game session, with overrides in a
 * settings file. The other assembles the engine, device and services module by hand and blanks a
 * token, so that the start fails. In both, the configuration must be in place before the services
 * start.
 */
#include "app/outside_services.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/game_session.h"
#include "app/game_settings.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/device/temp_folder.h"
#include "engine/scene/frame_loop.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_config.h"
#include "sdk/tavrin_sdk.h"

namespace app {
namespace {

LaunchOptions Headless(const engine::testing::TempFolder& folder) {
    LaunchOptions options;
    options.dataDir = folder.path().string();
    options.window = false;
    options.seed = 1;
    return options;
}

TEST(OutsideServices, TheGameStartsItsServicesWithTheShippedConfigurationAndTheSettings) {
    engine::testing::TempFolder folder;
    // The file has to be there before the session is constructed, since the session starts its
    // services with it. The remote values are JSON held in a JSON string, hence the escaped inner
    // quotes.
    engine::testing::WriteText(folder / "settings.json",
                               R"({"ads.appOpenUnit": "house-open",)"
                               R"( "services.remoteValues": "{\"challengeRevive\": false}"})");
    GameSession session(Headless(folder));
    EXPECT_TRUE(Tavrin::TavrinSdk::isInitialized);
    const Tavrin::TavrinConfig* config = Tavrin::TavrinConfig::CONFIG();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->mediationInterstitial, "house-interstitial");
    EXPECT_EQ(config->mediationRewarded, "house-rewarded");
    EXPECT_EQ(config->mediationAppOpen, "house-open");
    EXPECT_TRUE(config->mediationBanner.empty());
    EXPECT_FALSE(Tavrin::RemoteConfig::CONFIG().challengeRevive) << "the settings' remote value";
    EXPECT_TRUE(Tavrin::RemoteConfig::CONFIG().startBoosterEnabled);
    // Ads load while frames run, so readiness is checked after 90 of them and not straight after
    // construction.
    session.engine().RunFrames(90);
    EXPECT_TRUE(Tavrin::TavrinAdsSdk::IsRewardedReady()) << "the house ads load";
    std::ifstream events(folder / "events.jsonl");
    std::string first;
    std::getline(events, first);
    EXPECT_NE(first.find("\"login\""), std::string::npos) << first;
}

TEST(OutsideServices, ServicesThatFailToStartAreLoggedAndTheGameGoesOn) {
    engine::testing::TempFolder folder;
    engine::VirtualClock clock;
    engine::Engine engine(clock);
    engine::DataFolder data(folder.path().string());
    ASSERT_TRUE(data.Prepare().ok());
    engine.AddModule(
        std::make_unique<engine::Device>(engine, std::move(data), engine::DesktopDevicePorts()));
    engine::Settings settings(TheGameSettings().schema);
    auto& services = engine.AddModule(std::make_unique<OutsideServices>(engine, settings));
    Tavrin::TavrinConfig config = OutsideServices::Configuration(settings);
    config.attributionAppToken.clear();  // the attribution service refuses to start
    Tavrin::TavrinConfig::Set(config);

    // The capture opens after the setup, so the single warning counted below comes from Start.
    engine::LogCapture capture;
    services.Start();
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("go") && capture.Contains("without them"));
    EXPECT_FALSE(Tavrin::TavrinSdk::isInitialized);
    int closed = 0;
    // A refused interstitial returns false and still runs its callback once. Game code that
    // carries on from that callback would otherwise wait for ever.
    EXPECT_FALSE(Tavrin::TavrinAdsSdk::ShowInterstitial([&] { ++closed; }, "win"));
    EXPECT_EQ(closed, 1) << "the game's calls still end";
    engine.RunFrames(60);
}

}  // namespace
}  // namespace app

/*
 * Connects the local analytics, attribution and ads to the SDK, which reaches them through
 * process-wide state. The constructor publishes the configuration and the service pointers, Start
 * runs the SDK's own start-up, and the destructor withdraws both. Start therefore belongs between
 * construction and destruction, after the engine has its Device.
 */
#include "app/outside_services.h"

#include "app/game_settings.h"
#include "content/shell/mini_games.h"
#include "content/ui/house_ad_card.h"
#include "engine/core/log.h"
#include "engine/device/app_info.h"
#include "engine/device/device.h"
#include "engine/services/local_ads.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_sdk.h"

namespace app {

namespace {

// The application's version as a store shows it: "major.minor".
std::string VersionName() {
    // "1.4.2" has dots at 1 and 3 and gives "1.4". With fewer than two dots the second search
    // finds nothing and the whole text is kept; with no dot at all, npos + 1 wraps to 0, which is
    // still a valid place to search from.
    std::string_view version = engine::AppVersion();
    const size_t first = version.find('.');
    const size_t second = version.find('.', first + 1);
    return std::string(version.substr(0, second));
}

}  // namespace

Tavrin::TavrinConfig OutsideServices::Configuration(const engine::Settings& settings) {
    const GameSettings& keys = TheGameSettings();
    Tavrin::TavrinConfig config;
    config.appToken = "qorv";
    config.attributionAppToken = "lastround";
    config.appVersionName = VersionName();
    config.freeAds = settings[keys.freeAds];
    config.mediationInterstitial = settings[keys.interstitialUnit];
    config.mediationRewarded = settings[keys.rewardedUnit];
    config.mediationBanner = settings[keys.bannerUnit];
    config.mediationMREC = settings[keys.mrecUnit];
    config.mediationAppOpen = settings[keys.appOpenUnit];
    config.logServer = settings[keys.logServer];
    config.sessionServer = settings[keys.sessionServer];
    config.recordKey = settings[keys.recordKey];
    return config;
}

std::map<std::string, std::string> OutsideServices::BuiltInRemoteValues(
    const engine::SceneManager& scenes) {
    return content::shell::LocalRemoteValues(scenes);
}

// Members are built in the order the class declares them, so m_events must stay ahead of the
// analytics and attribution that take it.
OutsideServices::OutsideServices(engine::Engine& engine, const engine::Settings& settings)
    : m_engine(engine),
      m_events(engine::Device::Current().dataFolder().File(engine::EventLog::kFileName)),
      m_analytics(m_events, BuiltInRemoteValues(engine.scenes()),
                  settings[TheGameSettings().remoteValues]),
      m_attribution(m_events, engine::Device::Current().preferences()) {
    Tavrin::TavrinConfig::Set(Configuration(settings));
    Tavrin::TavrinSdk::SetServices(
        {&m_analytics, &m_attribution, &engine.Module<engine::LocalAds>()});
}

// The SDK holds pointers to members of this object, so they are withdrawn here, before the members
// are destroyed.
OutsideServices::~OutsideServices() {
    Tavrin::TavrinSdk::SetServices({});
    Tavrin::TavrinConfig::Set(std::nullopt);
}

void OutsideServices::Start() {
    content::HouseAdCard::Spawn(m_engine);
    // An exception from the SDK's start ends here as a warning, so it can't stop the game's own
    // start-up.
    try {
        Tavrin::TavrinSdk::InitOnStartup();
    } catch (const std::exception& e) {
        engine::log::Warning(
            "the outside services did not all start ({}); the game goes on "
            "without them",
            e.what());
    }
}

}  // namespace app

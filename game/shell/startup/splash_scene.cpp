#include "game/shell/startup/splash_scene.h"

#include <exception>

#include "engine/async/scheduler.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/game_constants.h"
#include "game/shell/seasons/season_filter.h"
#include "game/shell/startup/internet_check.h"
#include "sdk/remote_config.h"
#include "sdk/tavrin_sdk.h"

namespace Tavrin {

using Game::DataMainGame;
using Game::GameModeRole;

namespace {

void StartRun(Game::SeasonConfig* season) {
    Game::SeasonStatic::current = season;
    DataMainGame::SetSeason(season);
    DataMainGame::SetLevelIndex(0);
    DataMainGame::SetIsChallenge(true);
    DataMainGame::SetIsPlayerMode(true);
    DataMainGame::SetRole(GameModeRole::Player);
}

}  // namespace

bool SplashScene::HasAtLeastThreeCommonNumbers(std::span<const int> ids) {
    return Game::SeasonFilter::HasAtLeastThreeCommonNumbers(ids);
}

void SplashScene::WriteFirstRunDefaults() {
    if (DataMainGame::isFirstOpen()) return;
    const auto& seasons = Game::FactorySeason::seasonConfigs();
    StartRun(seasons.empty() ? nullptr : seasons.front().Get());
}

int SplashScene::LoadingDestination() {
    if (DataMainGame::isFirstOpen() || RemoteConfig::CONFIG().IsUpAppVersion())
        return Game::GameConstants::sceneHome;
    DataMainGame::SetIsFirstOpen(true);
    Game::SeasonStatic::current = nullptr;
    const auto seasons = Game::SeasonFilter::QualifyingSeasons();
    // With no season to start, the first run goes home like any later start.
    if (seasons.empty()) return Game::GameConstants::sceneHome;
    StartRun(seasons.front().Get());
    return Game::GameConstants::sceneLobby;
}

void SplashScene::Start() {
    // The run state lives on the device; an engine without one (a bare test engine showing the
    // start-up set) has no run to start.
    if (!engine::Engine::Current().FindModule<engine::Device>()) return;
    engine::StartRoutine(*this, LoadingDelay());
    WriteFirstRunDefaults();
    try {
        TavrinSdk::InitOnStartup();
    } catch (const std::exception& e) {
        // The game is whole without its services: it starts without them.
        engine::log::Warning("the services did not start: {}", e.what());
    }
    _initComplete = true;
}

engine::Task<> SplashScene::LoadingDelay() {
    co_await engine::Seconds(timeLoading);
    co_await Game::InternetCheck::NoInternetLoop(_internetView);
    _loadingComplete = true;
}

void SplashScene::Update() {
    if (!_loadingComplete || !_initComplete) return;
    _loadingComplete = _initComplete = false;
    DIderazodu::SceneLoaderHelper::Load(LoadingDestination());
}

}  // namespace Tavrin

/*
 * Drives the home screen and writes the run state behind its buttons. Start sets up the display
 * and the offline check, and Update then keeps the coin label in step with the stored balance.
 * Opening the role panel hands it the tapped season.
 */
#include "game/shell/home/main_manager.h"

#include <fmt/format.h>

#include "engine/scene/world.h"
#include "game/shell/ads/ads_helper.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/home/role_selection.h"
#include "game/shell/results/rating_helper.h"
#include "game/shell/startup/internet_check.h"
#include "sdk/remote_config.h"

namespace Game {

void MainManager::Start() {
    AdsHelper::ShowBanner();
    ShowCoin();
    if (!DataMainGame::isFirstOpen()) DataMainGame::SetIsFirstOpen(true);
    engine::StartRoutine(*this, InternetCheck::NoInternetLoop(_internetView));
    if (Tavrin::RemoteConfig::CONFIG().IsUpAppVersion()) {
        if (challengeBtn) challengeBtn->SetActive(false);
        if (ShopBtn) ShopBtn->SetActive(false);
    }
}

void MainManager::Update() {
    // The text is rebuilt only when the balance differs from the number last shown, not on each
    // frame.
    if (DataMainGame::coin() != m_shownCoin) ShowCoin();
}

void MainManager::ShowCoin() {
    m_shownCoin = DataMainGame::coin();
    if (coin) coin->SetText(fmt::format("{}", m_shownCoin));
}

void MainManager::OpenRoleSelection(SeasonConfig& config) {
    if (!_roleSelection) return;
    _roleSelection->gameObject().SetActive(true);
    // SetUplock reads SeasonStatic::current, not the config passed in here, so the caller must
    // have set that first, as SeasonSelectionItem does.
    if (auto* role = world().FindObjectOfType<Lobby_Role>()) role->SetUplock();
    _roleSelection->config = &config;
}

void MainManager::PlayChallenge() {
    DataMainGame::SetIsChallenge(true);
    // A position that a damaged save put outside the list leaves the stored season as it is.
    const auto& seasons = FactorySeason::seasonConfigs();
    const int at = DataMainGame::curSeason();
    if (at >= 0 && at < static_cast<int>(seasons.size()))
        DataMainGame::SetSeason(seasons[static_cast<size_t>(at)].Get());
}

// The argument is ignored: this only marks free play and loads no scene.
void MainManager::PlayMiniGame(int) { DataMainGame::SetIsChallenge(false); }

void MainManager::setEmpty() {
    // An empty record that lives as long as the run state may name it.
    static SeasonConfig* const s_empty = new SeasonConfig();
    // Later calls store the same record again, since the static is made once.
    DataMainGame::SetSeason(s_empty);
}

void MainManager::ShowRating() { RatingHelper::Show(); }

}  // namespace Game

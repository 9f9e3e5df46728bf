/*
 * Turns a role choice into the start of a season run. Both buttons store their mode, let
 * ModePicked write the season and reset the level, request the lobby and store the role.
 * Lobby_Role separately decides whether the guard choice is covered, using the season tapped on
 * the home screen.
 */
#include "game/shell/home/role_selection.h"

#include "engine/tween/tweens.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/config/current_selection.h"
#include "game/shell/config/factory_season.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/game_constants.h"
#include "game/shell/seasons/season_filter.h"

namespace Game {

void Lobby_SetGameMode::Start() {
    if (_playerMode) _playerMode->onClick.Connect(this, [this] { PlayerMode(); });
    if (_guarMode) _guarMode->onClick.Connect(this, [this] { GuarMode(); });
}

void Lobby_SetGameMode::PlayerMode() {
    // A tap without a season leaves m_picked false, so a later tap can still count.
    if (m_picked || !config) return;
    DataMainGame::SetIsPlayerMode(true);
    ModePicked();
    DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneLobby);
    DataMainGame::SetRole(GameModeRole::Player);
}

void Lobby_SetGameMode::GuarMode() {
    if (m_picked || !config) return;
    DataMainGame::SetIsPlayerMode(false);
    ModePicked();
    DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneLobby);
    DataMainGame::SetRole(GameModeRole::Guar);
}

void Lobby_SetGameMode::ModePicked() {
    m_picked = true;
    DataMainGame::SetSeason(config.Get());
    // This is the position in the full list; SetUplock below looks in the home screen's list,
    // where the same season may stand elsewhere.
    DataMainGame::SetCurSeason(SeasonFilter::IndexOf(FactorySeason::seasonConfigs(), config.Get()));
    DataMainGame::SetLevelIndex(0);
    DataMainGame::SetIsChallenge(true);
    for (const engine::Ref<engine::CanvasGroup>& group : option) {
        if (!group) continue;
        group->_alpha = 1;
        engine::Ref<engine::CanvasGroup> g = group;
        engine::Ref<engine::GameObject> panel = &gameObject();
        engine::Tweens::To([g] { return g ? g->_alpha : 0.0f; },
                           [g](float a) {
                               // The reference is tested on each step because the lobby load is
                               // requested while the fade still runs.
                               if (g) g->_alpha = a;
                           },
                           0.0f, fadeOut)
            .SetUnscaled()
            .SetTarget(*group)
            .OnComplete([panel] {
                if (panel) panel->SetActive(false);
            });
    }
}

void Lobby_Role::SetUplock() {
    if (!locked) return;
    SeasonConfig* season = SeasonStatic::current.Get();
    const int at = SeasonFilter::IndexOf(DataMainGame::remoteSeasonConfig(), season);
    const bool noGuard = !season || season->roleGuarMinigames().empty();
    // The newest unlocked season has not been won yet: with 3 unlocked, positions 0 and 1 can
    // offer the guard, while position 2 stays covered.
    locked->SetActive(at >= DataMainGame::challengeSeason() - 1 || noGuard);
}

void Lobby_Role::LockRole() {
    if (locked) locked->SetActive(false);
}

}  // namespace Game

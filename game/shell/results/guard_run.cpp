/*
 * Reads and closes a guard's run through the state in DataMainGame.
 */
#include "game/shell/results/guard_run.h"

#include "game/shell/data/data_main_game.h"

namespace Game::GuardRun {

bool HasNextGame() {
    const SeasonConfig* season = DataMainGame::season();
    const int at = DataMainGame::levelIndex();
    return season && at >= 0 && at < static_cast<int>(season->roleGuarMinigames().size());
}

// Adds the prize on every call without checking that a run is active, so call it once per finished
// run.
void Finish() {
    DataMainGame::SetCoin(DataMainGame::coin() + kSeasonPrize);
    DataMainGame::SetRole(GameModeRole::Empty);
    DataMainGame::SetLevelIndex(0);
    DataMainGame::SetSeason(nullptr);
}

}  // namespace Game::GuardRun

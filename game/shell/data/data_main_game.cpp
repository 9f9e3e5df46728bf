/*
 * Repairs the run state once it has been loaded. Seasons are passed through KeepConfigAsset, then
 * the role and the numbers are checked against their ranges. The order matters: the limit for the
 * level comes from the season and the role, so both must be settled before it is tested.
 */
#include "game/shell/data/data_main_game.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "game/shell/config/factory_season.h"

namespace Game {

namespace {

bool KnownRole(GameModeRole role) {
    return role == GameModeRole::Empty || role == GameModeRole::Player ||
           role == GameModeRole::Guar;
}

}  // namespace

void DataMainGame::Init() {
    LDataBlock::Init();

    _season = KeepConfigAsset(_season);
    std::erase_if(_remoteSeasonConfig, [](const auto& s) { return !s; });
    for (auto& s : _remoteSeasonConfig) s = KeepConfigAsset(s);

    auto mend = [](const char* what, auto& value, auto fixed) {
        engine::log::Warning("Saved run state: {} made no sense and was reset", what);
        value = fixed;
    };
    if (!KnownRole(_role)) mend("the role", _role, GameModeRole::Empty);
    if (_coin < 0) mend("the coins", _coin, 0);
    if (_challengeSeason < 1) mend("the unlocked seasons", _challengeSeason, 1);
    const int seasonCount = static_cast<int>(FactorySeason::seasonConfigs().size());
    // With no seasons configured only a negative position is reset; with 4 of them, 0 to 3 pass
    // and 4 becomes 0.
    if (_curSeason < 0 || (seasonCount > 0 && _curSeason >= seasonCount))
        mend("the current season", _curSeason, 0);
    // A position one past the list is the season's final win still to come; beyond it, nonsense.
    int listLength = std::numeric_limits<int>::max();
    // Without a season the limit stays at the largest int, so only a negative level is reset.
    if (_season)
        listLength =
            static_cast<int>(_role == GameModeRole::Guar ? _season->roleGuarMinigames().size()
                                                         : _season->miniGames().size());
    if (_levelIndex < 0 || _levelIndex > listLength) mend("the level", _levelIndex, 0);
}

}  // namespace Game

// DataMainGame: the run state, saved in its own file: whether the game was opened before, the
// current season, role and position in its list of mini-games, whether a season run or free play
// is on, the coins and how many seasons are unlocked.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/data/asset_ref_serial.h"
#include "framework/data/ldata_block.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/season_config.h"
#include "game/shell/data/game_mode_role.h"

namespace Game {

class DataMainGame final : public DIderazodu::LDataBlock<DataMainGame> {
public:
    bool _isFirstOpen = false;  // false only until the game has been opened once
    bool _isPlayerMode = false;
    int _levelIndex = 0;  // the next mini-game's position in the season's list for the role
    int _coin = 0;
    bool _isChallenge = false;  // a season run, not free play
    int _challengeSeason = 1;   // seasons unlocked: positions 0 to challengeSeason - 1
    GameModeRole _role = GameModeRole::Empty;
    engine::Ref<SeasonConfig> _season;
    int _curSeason = 0;  // the season's position in FactorySeason's full list
    bool _isWinSeason = false;
    std::vector<engine::Ref<SeasonConfig>> _remoteSeasonConfig;  // the home screen's list

    template <class A>
    void Fields(A& a) {
        a("_isFirstOpen", _isFirstOpen);
        a("_isPlayerMode", _isPlayerMode);
        a("_levelIndex", _levelIndex);
        a("_coin", _coin);
        a("_isChallenge", _isChallenge);
        a("_challengeSeason", _challengeSeason);
        a("_role", _role);
        a("_season", _season);
        a("_curSeason", _curSeason);
        a("_isWinSeason", _isWinSeason);
        a("_remoteSeasonConfig", _remoteSeasonConfig);
    }

    // Values that no play can produce are brought back into range here, so that an edited or
    // damaged save never traps the player; seasons read back are kept loaded.
    void Init() override;

    static bool isFirstOpen() { return instance()._isFirstOpen; }
    static void SetIsFirstOpen(bool v) { instance()._isFirstOpen = v; }
    static bool isPlayerMode() { return instance()._isPlayerMode; }
    static void SetIsPlayerMode(bool v) { instance()._isPlayerMode = v; }
    static int levelIndex() { return instance()._levelIndex; }
    static void SetLevelIndex(int v) { instance()._levelIndex = v; }
    static int coin() { return instance()._coin; }
    static void SetCoin(int v) { instance()._coin = v; }
    static bool isChallenge() { return instance()._isChallenge; }
    static void SetIsChallenge(bool v) { instance()._isChallenge = v; }
    static int challengeSeason() { return instance()._challengeSeason; }
    static void SetChallengeSeason(int v) { instance()._challengeSeason = v; }
    static GameModeRole role() { return instance()._role; }
    static void SetRole(GameModeRole v) { instance()._role = v; }
    static SeasonConfig* season() { return instance()._season.Get(); }
    static void SetSeason(SeasonConfig* v) {
        instance()._season = KeepConfigAsset<SeasonConfig>(v);
    }
    static int curSeason() { return instance()._curSeason; }
    static void SetCurSeason(int v) { instance()._curSeason = v; }
    static bool isWinSeason() { return instance()._isWinSeason; }
    static void SetIsWinSeason(bool v) { instance()._isWinSeason = v; }
    static const std::vector<engine::Ref<SeasonConfig>>& remoteSeasonConfig() {
        return instance()._remoteSeasonConfig;
    }
    static void SetRemoteSeasonConfig(std::vector<engine::Ref<SeasonConfig>> v) {
        instance()._remoteSeasonConfig = std::move(v);
    }
};

}  // namespace Game

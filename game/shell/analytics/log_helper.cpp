/*
 * Builds each analytics event as a name with a single parameter and sends it through Send. The
 * challenge events are built by functions that return them, and separate void functions send the
 * result. DataMainGame is read at the moment of the call, so a win or loss must be logged before
 * the run state changes, or it takes another name and parameter.
 */
#include "game/shell/analytics/log_helper.h"

#include <fmt/format.h>

#include "game/shell/config/mini_game_config.h"
#include "game/shell/data/data_main_game.h"
#include "sdk/tavrin_sdk.h"

namespace Game::LogHelper {

namespace {

constexpr std::string_view kSeasonTitleKey = "minigame_titile";  // the season events' own key
constexpr std::string_view kTitleKey = "minigame_title";

void Send(const GameEvent& e) { Tavrin::TavrinSdk::LogEvent(e.name, e.params); }

GameEvent Single(std::string name, std::string_view key, Tavrin::LogValue value) {
    return {std::move(name), {{std::string(key), std::move(value)}}};
}

// A season run's id; a run state that names no season gives 0 rather than failing.
int SeasonId() {
    const SeasonConfig* season = DataMainGame::season();
    return season ? season->id() : 0;
}

// In a season run with id 3, a win is named "win_season3" and carries the game's title, while the
// index goes unused. Outside one, title "Tug" and index 4 give "win_Tug" with level 4.
GameEvent Result(std::string_view outcome, int index, std::string_view gameTitle) {
    if (DataMainGame::isChallenge())
        return Single(fmt::format("{}_season{}", outcome, SeasonId()), kSeasonTitleKey,
                      std::string(gameTitle));
    return Single(fmt::format("{}_{}", outcome, gameTitle), "level", index);
}

}  // namespace

std::optional<GameEvent> StartChallengeEvent(std::string_view gameTitle) {
    // Outside a season run there is no start event and StartChallenge sends nothing, whereas wins
    // and losses give an event in both modes.
    if (!DataMainGame::isChallenge()) return std::nullopt;
    return Single(fmt::format("play_season{}", SeasonId()), kSeasonTitleKey,
                  std::string(gameTitle));
}

GameEvent WinChallengeEvent(int index, std::string_view gameTitle) {
    return Result("win", index, gameTitle);
}

GameEvent LoseChallengeEvent(int index, std::string_view gameTitle) {
    return Result("lose", index, gameTitle);
}

void StartChallenge(std::string_view gameTitle) {
    if (auto e = StartChallengeEvent(gameTitle)) Send(*e);
}

void WinChallenge(int index, std::string_view gameTitle) {
    Send(WinChallengeEvent(index, gameTitle));
}

void LoseChallenge(int index, std::string_view gameTitle) {
    Send(LoseChallengeEvent(index, gameTitle));
}

void EnterMiniGame(const MiniGameConfig& config) {
    Send(Single("enter_minigame", kTitleKey, config.title()));
}

void EnterSeason(int index) { Send(Single("enter_season", "season", index)); }

// The season number comes from the caller, not from SeasonId, so this event does not depend on the
// run state.
void RoleGuarStart(int season) { Send(Single("enter_GuarSesion", "season", season)); }

void RoleGuarWin(std::string_view gameTitle) {
    Send(Single("win_GuarSession", kTitleKey, std::string(gameTitle)));
}

void RoleGuarLose(std::string_view gameTitle) {
    Send(Single("lose_GuarSession", kTitleKey, std::string(gameTitle)));
}

}  // namespace Game::LogHelper

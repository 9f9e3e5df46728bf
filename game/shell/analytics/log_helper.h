// LogHelper: the game's own analytics events, one operation each. A season run's events carry the
// season's id in their name; free play's carry the mini-game's level. Every event has one pair, its
// value a text or an integer as given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/log/log_value.h"

namespace Game {

class MiniGameConfig;

struct GameEvent {
    std::string name;
    Tavrin::LogParams params;
};

namespace LogHelper {

// Each sends its event, if any, through the services' analytics facade.
void StartChallenge(std::string_view gameTitle);
void WinChallenge(int index, std::string_view gameTitle);
void LoseChallenge(int index, std::string_view gameTitle);
void EnterMiniGame(const MiniGameConfig& config);
void EnterSeason(int index);
void RoleGuarStart(int season);
void RoleGuarWin(std::string_view gameTitle);
void RoleGuarLose(std::string_view gameTitle);

// The events as built from the run state now; nothing when none is sent.
std::optional<GameEvent> StartChallengeEvent(std::string_view gameTitle);
GameEvent WinChallengeEvent(int index, std::string_view gameTitle);
GameEvent LoseChallengeEvent(int index, std::string_view gameTitle);

}  // namespace LogHelper
}  // namespace Game

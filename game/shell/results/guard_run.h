// The end of a guard's season run: it goes on while the season's guard list has a game at the
// run's position, and a finished run pays the season prize and clears the run state.
#pragma once

namespace Game::GuardRun {

inline constexpr int kSeasonPrize = 8000;  // coins

// Whether the current season's guard list holds a game at levelIndex.
bool HasNextGame();
// Pays the prize and leaves no run: role Empty, levelIndex 0, no season.
void Finish();

}  // namespace Game::GuardRun

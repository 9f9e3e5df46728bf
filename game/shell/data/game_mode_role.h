// GameModeRole: the role of a season run: none, a contestant, or the sniper guard.
#pragma once

#include <cstdint>

namespace Game {

enum class GameModeRole : int32_t { Empty = 0, Player = 1, Guar = 2 };

}  // namespace Game

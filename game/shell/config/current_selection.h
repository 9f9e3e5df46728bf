// What is being played right now: the season of the run in the lobby and the mini-game in play.
// Process memory only: after a restart both are empty until the player picks again.
#pragma once

#include "engine/core/ref.h"
#include "game/shell/config/mini_game_config.h"
#include "game/shell/config/season_config.h"

namespace Game {

class SeasonStatic {
public:
    static inline engine::Ref<SeasonConfig> current;
};

struct MiniGameStatic {
    static inline engine::Ref<MiniGameConfig> current;
};

}  // namespace Game

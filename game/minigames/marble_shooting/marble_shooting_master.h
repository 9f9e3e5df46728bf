// MarbleShooting_Master: the marbles game's master, the pattern's with its guarded lose step.
#pragma once

#include "game/minigames/marble_shooting/data_marble_shooting.h"
#include "game/minigames/marble_shooting/marble_shooting_events.h"
#include "game/minigames/marble_shooting/marble_shooting_gui.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace Game {

class MarbleShooting_Master final
    : public MiniGameMasterOf<DataMarbleShooting, Event_MarbleShooting_Constructed,
                              MarbleShooting_GUI> {};

}  // namespace Game

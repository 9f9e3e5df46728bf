// RedLightGreenLight_Master: the red-light game's master, the pattern's with its plain lose step.
#pragma once

#include "game/minigames/pattern/mini_game_master.h"
#include "game/minigames/red_light_green_light/data_red_light_green_light.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gui.h"

namespace Game {

class RedLightGreenLight_Master final
    : public MiniGameMasterOf<DataRedLightGreenLight, Event_RedLightGreenLight_Constructed,
                              RedLightGreenLight_GUI> {};

}  // namespace Game

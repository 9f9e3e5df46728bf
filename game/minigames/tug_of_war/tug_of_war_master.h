// TugOfWar_Master: the tug of war's master, the pattern's with its own record, event and HUD; it
// opens the round without asking for the network.
#pragma once

#include "engine/async/scheduler.h"
#include "game/minigames/pattern/mini_game_master.h"
#include "game/minigames/tug_of_war/data_tug_of_war.h"
#include "game/minigames/tug_of_war/tug_of_war_events.h"
#include "game/minigames/tug_of_war/tug_of_war_gui.h"

namespace Game {

class TugOfWar_Master final
    : public MiniGameMasterOf<DataTugOfWar, Event_TurOfWar_Constructed, TugOfWar_GUI> {
public:
    void Start() override { engine::Scheduler::Current().StartRoutine(*this, ConstructStart()); }
};

}  // namespace Game

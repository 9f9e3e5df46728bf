// GlassBridge_Master: the glass bridge's master, the pattern's with its guarded lose step.
#pragma once

#include "game/minigames/glass_bridge/data_glass_bridge.h"
#include "game/minigames/glass_bridge/glass_bridge_events.h"
#include "game/minigames/glass_bridge/glass_bridge_gui.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace Game {

class GlassBridge_Master final
    : public MiniGameMasterOf<DataGlassBridge, Event_GlassBridge_Constructed, GlassBridge_GUI> {};

}  // namespace Game

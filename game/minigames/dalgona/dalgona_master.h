// Dalgona_Master: the candy game's master, the pattern's with its guarded lose step, and the
// scene's camera.
#pragma once

#include "engine/render/camera.h"
#include "game/minigames/dalgona/dalgona_events.h"
#include "game/minigames/dalgona/dalgona_gui.h"
#include "game/minigames/dalgona/data_dalgona.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace Game {

class Dalgona_Master final
    : public MiniGameMasterOf<DataDalgona, Event_Dalgona_Constructed, Dalgona_GUI> {
public:
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Game

// Kraken_Master: the final fight's master, the pattern's without the network gate: it opens the
// HUD at once.
#pragma once

#include "game/minigames/kraken/data_kraken.h"
#include "game/minigames/kraken/kraken_events.h"
#include "game/minigames/kraken/kraken_gui.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace Game {

class Kraken_Master final
    : public MiniGameMasterOf<DataKraken, Event_Kraken_Constructed, Kraken_GUI> {
public:
    void Start() override;
};

}  // namespace Game

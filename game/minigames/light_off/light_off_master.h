// LightOff_Master: the fight in the dark's master. The round keeps no level of its own: its
// results are logged with the season in place of a level, and it labels no level.
#pragma once

#include "game/minigames/light_off/light_off_events.h"
#include "game/minigames/light_off/light_off_gui.h"
#include "game/minigames/pattern/mini_game_master.h"
#include "game/shell/data/data_main_game.h"

namespace Game {

class LightOff_Master final : public MiniGameMaster {
public:
    LightOff_GUI* gui() const { return static_cast<LightOff_GUI*>(MiniGameMaster::gui()); }
    int level() const override { return DataMainGame::challengeSeason(); }
    void RaiseLevel() override {}

protected:
    void PostConstructed() override {
        DIderazodu::StaticBus<Event_LightOff_Constructed>::Post(
            static_cast<Event_LightOff_Constructed*>(nullptr));
    }
};

}  // namespace Game

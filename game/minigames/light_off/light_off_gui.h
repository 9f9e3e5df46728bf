// LightOff_GUI: the fight in the dark's HUD: the pattern's message and clock lines, the booster
// buttons, and the light meter that shows how long the dark (or the light) lasts.
#pragma once

#include "game/minigames/light_off/light_off_light_meter.h"
#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

class LightOff_GUI final : public MiniGameGUI {
public:
    engine::Ref<LightOff_LightMeter> _lights;
    LightOff_LightMeter* lights() const { return _lights.Get(); }
};

}  // namespace Game

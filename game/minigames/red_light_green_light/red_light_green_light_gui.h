// RedLightGreenLight_GUI: the red-light game's HUD: the pattern's lines and the light panel.
#pragma once

#include "game/minigames/pattern/mini_game_gui.h"
#include "game/minigames/red_light_green_light/light_switch.h"

namespace Game {

class RedLightGreenLight_GUI final : public MiniGameGUI {
public:
    engine::Ref<LightSwitch> _notice;
    LightSwitch* notice() const { return _notice.Get(); }
};

}  // namespace Game

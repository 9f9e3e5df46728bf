// GlassBridge_GUI: the glass bridge's HUD, the pattern's lines alone.
#pragma once

#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

class GlassBridge_GUI final : public MiniGameGUI {};

}  // namespace Game

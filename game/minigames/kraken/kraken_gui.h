// Kraken_GUI: the final fight's HUD: the pattern's message line, level label and booster button,
// the player's health bar, and a badge with the contestants still standing.
#pragma once

#include "engine/ui/text.h"
#include "game/minigames/pattern/mini_game_gui.h"
#include "game/shell/ui/ui_healthbar.h"

namespace Game {

class Kraken_GUI final : public MiniGameGUI {
public:
    engine::Ref<UIHealthbar> _health;  // the player's hit points
    engine::Ref<engine::Text> _left;   // "10 left"

    UIHealthbar* health() const { return _health.Get(); }
    // Shows how many computer contestants are still standing.
    void SetLeft(int count);
};

}  // namespace Game

// MarbleShooting_GUI: the marbles game's HUD: the pattern's message line and level label, the
// score row and the swipe hint, both hidden whenever the view is switched on.
#pragma once

#include "engine/scene/game_object.h"
#include "game/minigames/marble_shooting/marble_shooting_count.h"
#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

class MarbleShooting_GUI final : public MiniGameGUI {
public:
    engine::Ref<MarbleShooting_Count> _count;
    engine::Ref<engine::GameObject> _tutorial;  // the swipe hint

    MarbleShooting_Count* count() const { return _count.Get(); }
    engine::GameObject* tutorial() const { return _tutorial.Get(); }

    void OnEnable() override;
};

}  // namespace Game

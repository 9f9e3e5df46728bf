// LightOff_AI_Manager: spawns the fight in the dark's ten computer fighters at random points
// round the middle of the room, each roaming the room's waypoints, with its fighter component
// and its hand models.
#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class LightOff_AI_Manager final : public MiniGameAIManager {
public:
    const engine::Template* _handWeapons = nullptr;  // each fighter's in-hand models
    std::string _grip;                               // the skin's attachment point for them

    LightOff_AI_Manager() { _count = 10; }

    void Start() override;

protected:
    engine::Vec3 SpawnPoint(int i) override;
    void SetUp(AI& ai, int i) override;
};

}  // namespace Game

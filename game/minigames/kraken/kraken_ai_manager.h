// Kraken_AI_Manager: spawns the final fight's computer contestants anywhere on the stage, each
// roaming the waypoints until it finds a weapon and then fighting as a target AI, with its hit
// points and the base lengths of its chase and stop steps. The gameplay counts them.
#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class Kraken_Gameplay;

class Kraken_AI_Manager final : public MiniGameAIManager {
public:
    int aiHp = 10;                           // hit points of each NPC
    float timeTarget = 0;                    // seconds: base length of each chase step
    float timeWaitTarget = 0;                // seconds: base length of each stop step
    engine::Ref<Kraken_Gameplay> _gameplay;  // on the same object, found when unset
    // The in-hand weapon models each NPC's skin is dressed with, and the grip they go to.
    const engine::Template* _handWeapons = nullptr;
    std::string _grip;

    Kraken_AI_Manager() { _count = 10; }

    void Start() override;

protected:
    // A random point of the disc of _randomPositionRadius, a metre above the floor.
    engine::Vec3 SpawnPoint(int i) override;
    void SetUp(AI& ai, int i) override;
};

}  // namespace Game

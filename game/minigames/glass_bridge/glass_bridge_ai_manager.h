// GlassBridge_AI_Manager: spawns the glass-bridge contestants on a line behind the start wall,
// each with its GlassBridge_AI, and when play starts sends them onto the bridge one after another.
#pragma once

#include "engine/async/task.h"
#include "game/minigames/glass_bridge/glass_bridge_events.h"
#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class GlassBridge_AI_Manager final : public MiniGameAIManager {
public:
    static constexpr float kSpawnZ = 3;           // metres: the spawn line
    static constexpr float kJumpInterval = 2.5f;  // seconds between two NPCs setting off

    GlassBridge_AI_Manager() { _count = 10; }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

    void RoundStart(Event_GlassBridge_Start* e);
    // In spawn order, round and round: each NPC that is still waiting sets off in its turn.
    engine::Task<> JumpSequence();
    // The round is over: every NPC not on its way to the end dies.
    void StopGame();

protected:
    engine::Vec3 SpawnPoint(int i) override;
    void SetUp(AI& ai, int i) override;
};

}  // namespace Game

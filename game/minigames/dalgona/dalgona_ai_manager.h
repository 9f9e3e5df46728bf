// Dalgona_AI_Manager: the hall's computer contestants, which the scene stands on the pads under
// `parent`; this game spawns none and draws no numbers. Dalgona_AI marks them.
#pragma once

#include "engine/scene/transform.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/pattern/mini_game_ai_manager.h"

namespace Game {

class Dalgona_AI final : public DIderazodu::MonoCached {};

class Dalgona_AI_Manager final : public MiniGameAIManager {
public:
    engine::Ref<engine::Transform> parent;            // the hall's NPCs, hidden with the hall
    std::vector<engine::Ref<engine::Transform>> pos;  // the four pads

    Dalgona_AI_Manager() { _count = 10; }

    // Sends every NPC of _ai to a random pad.
    void SetRandomPosition();

protected:
    void SetUp(AI& ai, int i) override;
};

}  // namespace Game

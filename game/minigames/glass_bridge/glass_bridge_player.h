// GlassBridge_Player: the glass-bridge rules for the player's contestant: finishing the bridge.
#pragma once

#include "engine/core/ref.h"
#include "framework/core/mono_cached.h"

namespace Game {

class GlassBridge_Gameplay;

class GlassBridge_Player final : public DIderazodu::MonoCached {
public:
    engine::Ref<GlassBridge_Gameplay> gameplay;
    bool isComplete = false;  // reached the far end

    // Once: the player has finished, and the round ends.
    void PlayerGoal();
};

}  // namespace Game

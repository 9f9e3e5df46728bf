// RLGL_Player: the red-light rules for the player's contestant, on its character: the start line
// (after which moving under red counts), the goal, and being caught.
#pragma once

#include <vector>

#include "engine/physics/contacts.h"
#include "framework/core/mono_cached.h"

namespace Game {

class AI_Guar;
class RedLightGreenLight_Gameplay;

class RLGL_Player final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    engine::Ref<RedLightGreenLight_Gameplay> gameplay;
    bool isStart = false;      // crossed the start line
    bool isTarget = false;     // caught moving under red: being shot
    bool isCompleted = false;  // crossed the goal
    std::vector<engine::Ref<AI_Guar>> aI_Guars;

    // Caught: the player is marked and dies shortly; a guard turns and fires.
    void GetTarget();

    void OnTriggerExit(engine::Collider& other) override;
};

}  // namespace Game

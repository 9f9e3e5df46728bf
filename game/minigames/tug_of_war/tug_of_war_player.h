// TugOfWar_Player: the player's contestant on the rope. It stands on its own feet with the motor
// off, carried by the rope like the others; dropping into a gap takes it off the rope, and the
// fall plays, watched by the follow camera from the edge. As for the others, the pit floor kills,
// not the fall itself.
#pragma once

#include "engine/physics/contacts.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Character;

class TugOfWar_Player final : public DIderazodu::MonoCached, public engine::ITriggerListener {
public:
    engine::Ref<Character> _char;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    // The dead fall on to the bottom of the pit rather than stopping in mid-air.
    void Update() override;
};

}  // namespace Game

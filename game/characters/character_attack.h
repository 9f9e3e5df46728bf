// Sits on a skin model beside its animator and relays the hit frame of a melee attack (the clip
// event "DealDamage") to the combat components on the character node above it.
#pragma once

#include "engine/animation/animation_event.h"
#include "engine/scene/component.h"

namespace Game {

class CharacterAttack final : public engine::Component, public engine::AnimationEventListener {
public:
    static constexpr const char* kHitEvent = "DealDamage";

    // Every melee strike on the character node: damage first, then kills, in component order.
    void DealDamage();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace Game

// Breaks a skin model into loose physics bodies: its parts ride the animation (kinematic, no
// collider) until Explode lets them fly apart. It also relays the melee hit frame of a ragdoll
// model's own animation to the nearest combat component above it.
#pragma once

#include <vector>

#include "engine/animation/animation_event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace Game {

class CharacterRagdoll final : public engine::Component, public engine::AnimationEventListener {
public:
    struct Part {
        engine::Ref<engine::Transform> transform;
        engine::Ref<engine::Rigidbody> rigidbody;
        engine::Ref<engine::Collider> collider;
    };

    std::vector<Part> _parts;
    float _explodeForce = 300;  // newtons at the centre
    float _explodeRadius = 2;   // metres

    // Collects the active bodies on and below, and sets them to follow the animation.
    void GetParts();
    // Animation off; every part loose, under this object, pushed out from its centre.
    void Explode();
    void DealDamage();

    void OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace Game

// A moving platform. Its motion is an animation sequence that only this component advances,
// inside the physics step, so that the mover on the same object carries the contestants standing
// on it along.
#pragma once

#include "engine/core/ref.h"
#include "engine/physics/physics_mover.h"
#include "engine/tween/tween.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {
class AnimationSequence;
}

namespace Game {

class PlatformMove final : public DIderazodu::MonoCached, public engine::IMoverController {
public:
    // Set to advance by hand; found on the object or its children when not set.
    engine::Ref<DIderazodu::AnimationSequence> _animationSequence;
    engine::Tween _sequence;  // nothing sets it; killed with the platform

    void Play();
    void Stop();

    // The mover's question each physics step: where the sequence puts the platform after dt.
    void UpdateMovement(engine::Vec3& goalPosition, engine::Quat& goalRotation,
                        float deltaTime) override;

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game

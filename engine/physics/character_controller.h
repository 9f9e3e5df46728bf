// What a character motor asks of the code that drives it, once a physics step, in this order:
// before-update; the ground is probed; post-grounding; rotation; velocity; the capsule moves and
// collides (the collider filter is asked about each collider met, hits are reported); after-update.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;

// How the motor judged a surface it touched; the controller may overrule it.
struct HitStabilityReport {
    bool isStable = false;
    Vec3 innerNormal{0};          // the surface just under the capsule's side of the hit
    Vec3 outerNormal{0};          // the surface just beyond it
    bool ledgeDetected = false;   // an edge with stable ground on one side only
    float distanceFromLedge = 0;  // metres from the capsule's axis to the edge
    bool stepDetected = false;    // a step low enough to climb
};

struct GroundingStatus {
    bool foundAnyGround = false;    // something is under the feet, stable or not
    bool isStableOnGround = false;  // standing: flat enough, and not forced off the ground
    bool snappingPrevented = false;
    Vec3 groundNormal{0};  // the surface that counts for walking (the flat top of an edge)
    Vec3 innerGroundNormal{0};
    Vec3 outerGroundNormal{0};
    Vec3 groundPoint{0};
    Ref<Collider> groundCollider;
};

class ICharacterController {
public:
    virtual void UpdateRotation(Quat& currentRotation, float deltaTime) = 0;
    virtual void UpdateVelocity(Vec3& currentVelocity, float deltaTime) = 0;
    virtual void BeforeCharacterUpdate(float /*deltaTime*/) {}
    virtual void PostGroundingUpdate(float /*deltaTime*/) {}
    virtual void AfterCharacterUpdate(float /*deltaTime*/) {}
    // Asked inside the motor's sweeps: answer from data, change nothing in the scene.
    virtual bool IsColliderValidForCollisions(const Collider& /*collider*/) { return true; }
    virtual void OnGroundHit(Collider& /*hitCollider*/, Vec3 /*normal*/, Vec3 /*point*/,
                             HitStabilityReport& /*report*/) {}
    virtual void OnMovementHit(Collider& /*hitCollider*/, Vec3 /*normal*/, Vec3 /*point*/,
                               HitStabilityReport& /*report*/) {}
    virtual void ProcessHitStabilityReport(Collider& /*hitCollider*/, Vec3 /*normal*/,
                                           Vec3 /*point*/, Vec3 /*atPosition*/, Quat /*atRotation*/,
                                           HitStabilityReport& /*report*/) {}
    // A collider found overlapping the capsule and pushed out of.
    virtual void OnDiscreteCollisionDetected(Collider& /*hitCollider*/) {}

protected:
    ~ICharacterController() = default;
};

}  // namespace engine

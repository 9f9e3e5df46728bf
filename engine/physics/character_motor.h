// A character's body: a kinematic capsule that the motor moves by the velocity its controller
// asks for, sweeping it through the world so that it never sinks into anything. It finds the
// ground under it, stands on slopes up to a limit and slides off steeper ones, climbs steps,
// keeps off ledges it has passed, slides along walls and into creases, pushes itself out of
// anything that moved into it, and rides movers. Its up is the rotation's, any direction.
// Needs a Rigidbody and a CapsuleCollider on the same object (added when missing); the transform
// is at the capsule's feet. While the motor is off the body is left to the physics.
#pragma once

#include <optional>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/scene/component.h"

namespace engine {

class CapsuleCollider;
class Rigidbody;
class PhysicsMover;
class PhysicsWorld;
namespace detail {
struct WorldImpl;
struct MotorContact;
}  // namespace detail

class CharacterMotor final : public Component {
public:
    float _maxStableSlopeAngle = 60;  // degrees from up
    float _maxStepHeight = 0.5f;      // metres
    bool _stepHandling = true;
    bool _ledgeHandling = true;
    float _maxStableDistanceFromLedge = 0.5f;  // metres from the capsule's axis to an edge
    float _groundDetectionExtraDistance = 0;   // metres probed below the feet beyond the skin
    int _maxMovementIterations = 5;
    int _maxDecollisionIterations = 3;
    bool _interpolate = true;
    bool _solveMovementCollisions = true;
    bool _solveGrounding = true;

    static constexpr float kSkin = 0.01f;  // metres kept between the capsule and surfaces

    void SetController(ICharacterController* controller);
    ICharacterController* controller() const;

    const GroundingStatus& groundingStatus() const { return m_ground; }
    const GroundingStatus& lastGroundingStatus() const { return m_lastGround; }
    Vec3 characterUp() const { return m_rotation * axis::kUp; }
    Vec3 characterForward() const { return m_rotation * axis::kForward; }
    Vec3 characterRight() const { return m_rotation * axis::kRight; }
    // The pose being worked out in this step; between steps, the pose of the last one.
    Vec3 transientPosition() const { return m_position; }
    Quat transientRotation() const { return m_rotation; }
    void SetTransientPosition(Vec3 p);
    float radius() const;
    float height() const;

    // The character's own velocity, without what a mover under it adds.
    Vec3 baseVelocity() const { return m_baseVelocity; }
    void SetBaseVelocity(Vec3 v);
    Vec3 attachedMoverVelocity() const { return m_moverVelocity; }
    Vec3 velocity() const { return m_baseVelocity + m_moverVelocity; }
    PhysicsMover* attachedMover() const;

    // Teleports, on or off: no sweep; bypassing interpolation shows it there at once.
    void SetPosition(Vec3 p, bool bypassInterpolation = true);
    void SetRotation(Quat r, bool bypassInterpolation = true);
    void SetPositionAndRotation(Vec3 p, Quat r, bool bypassInterpolation = true);
    // Turns about the up axis to face the point.
    void LookAt(Vec3 worldPoint);
    // At the next step the capsule moves there instead of by its velocity, colliding on the way.
    void MoveCharacter(Vec3 toPosition);
    // At the next step the capsule takes this rotation before the rotation hook.
    void RotateCharacter(Quat rotation);

    // Leaves the ground now and doesn't look for it for the time given (seconds).
    void ForceUnground(float seconds = 0.1f);
    bool mustUnground() const { return m_ungroundTime > 0 || m_ungroundNow; }

    void SetMovementCollisionsSolving(bool on) { _solveMovementCollisions = on; }
    void SetGroundSolving(bool on);
    bool IsStableOnNormal(Vec3 normal) const;
    // The direction along the surface that keeps the heading of `direction` as seen from up.
    Vec3 GetDirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal) const;

    Rigidbody& rigidbody() const;
    CapsuleCollider& capsule() const;
    // Whether the capsule stops at this collider: solid, on a layer that meets the motor's, not
    // its own, and let through by the controller's filter.
    bool CollidesWith(const Collider& c) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct detail::WorldImpl;
    friend class PhysicsWorld;
    struct Sweep;
    void Step(float dt);
    void Commit(bool teleport);
    void CarryByMover(float dt);
    void SolveOverlaps();
    bool MayOverlap() const;
    float NeighbourhoodSpare() const;  // metres
    void ProbeGround(float dt);
    void Move(Vec3 displacement, float dt);
    bool TryStepUp(Vec3& position, Vec3 direction, float distance, const Sweep& wallHit);
    HitStabilityReport EvaluateStability(Collider& c, Vec3 normal, Vec3 point, Vec3 at,
                                         Vec3 moving);
    std::optional<Sweep> Cast(Vec3 from, Vec3 direction, float distance, bool collectTriggers);
    bool RayDown(Vec3 from, float distance, Vec3& normal) const;
    void Report(Collider& c, Vec3 point, Vec3 normal, float speedInto);
    Vec3 CapsuleOffset() const;
    template <class F>
    void Hook(const char* name, F&& call);

    Ref<Rigidbody> m_body;
    Ref<CapsuleCollider> m_capsule;
    ICharacterController* m_controller = nullptr;
    Ref<Object> m_controllerOwner;
    Vec3 m_position{0};
    Quat m_rotation{1, 0, 0, 0};
    Vec3 m_baseVelocity{0};
    Vec3 m_moverVelocity{0};
    Ref<PhysicsMover> m_mover;
    GroundingStatus m_ground, m_lastGround;
    float m_ungroundTime = 0;
    bool m_ungroundNow = false;
    bool m_checkOverlaps = true;  // moved by other means than its own sweeps since the last step
    std::optional<Vec3> m_moveTarget;
    std::optional<Quat> m_rotateTarget;
    uint64_t m_seenVersion = 0;
    std::vector<detail::MotorContact>* m_contacts = nullptr;  // the world's list, during a step
};

}  // namespace engine

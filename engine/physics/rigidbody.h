// A body that the physics moves: under gravity, forces and contacts (dynamic), or only where code
// puts it while still pushing what it meets (kinematic). Its colliders are those on its object and
// on children that have no body of their own; a body with none still falls and carries velocity.
// Its pose is the transform's; moving the transform, or a parent of it, moves the body there.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class CharacterMotor;
class PhysicsMover;
class PhysicsWorld;
namespace detail {
struct BodyState;
struct WorldImpl;
}  // namespace detail

enum class ForceMode {
    Force,           // newtons, spread over the step, mass counts
    Acceleration,    // metres per second squared over the step, mass ignored
    Impulse,         // newton seconds at once, mass counts
    VelocityChange,  // metres per second at once, mass ignored
};

enum class RigidbodyInterpolation { None, Interpolate };
enum class CollisionDetection { Discrete, Continuous };

// Axes that contacts and forces may not move or turn the body about, in world space.
enum RigidbodyConstraints : uint32_t {
    kFreezeNone = 0,
    kFreezePositionX = 1 << 1,
    kFreezePositionY = 1 << 2,
    kFreezePositionZ = 1 << 3,
    kFreezeRotationX = 1 << 4,
    kFreezeRotationY = 1 << 5,
    kFreezeRotationZ = 1 << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float _mass = 1;             // kilograms
    float _drag = 0;             // share of the speed lost each second, 0 to 1
    float _angularDrag = 0.05f;  // share of the turning speed lost each second, 0 to 1
    float _rollingFriction = 0;  // resists rolling on what it touches, in metres of lever
    bool _useGravity = true;
    bool _isKinematic = false;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::None;
    CollisionDetection _collisionDetection = CollisionDetection::Discrete;
    uint32_t _constraints = kFreezeNone;
    std::optional<Vec3> _centerOfMass;  // local; empty: the middle of its solid colliders
    float _maxAngularVelocity = 50;     // radians per second

    float mass() const { return _mass; }
    void SetMass(float kilograms);
    float drag() const { return _drag; }
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    float rollingFriction() const { return _rollingFriction; }
    void SetRollingFriction(float friction);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool on);
    bool isKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation mode);
    CollisionDetection collisionDetection() const { return _collisionDetection; }
    void SetCollisionDetection(CollisionDetection mode);
    uint32_t constraints() const { return _constraints; }
    void SetConstraints(uint32_t constraints);
    Vec3 centerOfMass() const;  // local
    Vec3 worldCenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    void ResetCenterOfMass();

    // The physics pose, which an interpolated transform trails by up to a step.
    Vec3 position() const;
    Quat rotation() const;
    // Teleports: no sweep, no interpolation across the jump, velocity kept.
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    // Moves there during the next step: a kinematic body sweeps what is in its way along and
    // carries the speed of the move; a dynamic one arrives there.
    void MovePosition(Vec3 p);
    void MoveRotation(Quat r);

    Vec3 velocity() const;  // metres per second
    void SetVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // radians per second, world axes
    void SetAngularVelocity(Vec3 w);
    Vec3 GetPointVelocity(Vec3 worldPoint) const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vec3 localForce, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 localTorque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // A push away from the point that fades to nothing at radius (a radius of 0 reaches every
    // distance at full strength); upwardsModifier lowers the point, for a lifting blast.
    void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                           ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    // True while a character motor drives it: kinematic whatever isKinematic says.
    bool drivenByMotor() const { return m_motorDriven; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class CharacterMotor;
    friend class PhysicsMover;
    friend struct detail::WorldImpl;
    void Changed();  // mass, shape or mode changed: the body is built again before use
    void SetMotorDriven(bool driven);

    std::unique_ptr<detail::BodyState> m_state;
    bool m_motorDriven = false;
};

}  // namespace engine

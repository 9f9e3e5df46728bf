/*
 * Wraps one Bullet body per component. Setters check their input and store it, then either hand it
 * straight to the live body or mark the body to be rebuilt, as a change of mass or mode needs.
 * Enabling adds the body to the physics world and disabling removes it; pose reads and writes go
 * to the body while it is in the world and to the transform otherwise. Pushes skip kinematic and
 * motor-driven bodies, bring a changed body up to date, then wake it.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

using detail::Bt;
using detail::Finite;
using detail::V;

namespace {

// Hands `ok` back so that a setter can log and bail out in one line, leaving the stored value as
// it was.
bool Accept(const Rigidbody& b, bool ok, const char* what) {
    if (!ok) log::Error("physics: refused a non-finite {} for '{}'", what, b.gameObject().name());
    return ok;
}

// Looks the world up without making one, so a call that comes before or after the physics exists
// does nothing instead of creating it.
detail::WorldImpl* Impl() {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? &w->impl() : nullptr;
}

// A body changed since the last step (made dynamic, say) is rebuilt before a push reaches it, so
// that the push lands on the body as it now is, with its mass.
void Settle(const Rigidbody& b, const detail::BodyState& state) {
    if (state.dirty && b.isActiveAndEnabled()) Physics::SyncTransforms();
}

}  // namespace

Rigidbody::Rigidbody() : m_state(std::make_unique<detail::BodyState>()) { m_state->owner = this; }

// Defined here because the header only forward-declares BodyState, and unique_ptr needs the full
// type to delete it.
Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { PhysicsWorld::Current().impl().Add(*this); }

void Rigidbody::OnDisable() {
    if (auto* w = Impl()) w->Remove(*this);
}

// Only marks the body, so several changes in a row cost one rebuild. The counter is shared by all
// bodies.
void Rigidbody::Changed() {
    m_state->dirty = true;
    ++detail::WorldImpl::s_changes;
}

void Rigidbody::SetMass(float kilograms) {
    // Zero is refused too, since Bullet takes a mass of 0 to mean a static body.
    if (!Accept(*this, std::isfinite(kilograms) && kilograms > 0, "mass")) return;
    _mass = kilograms;
    Changed();
}

void Rigidbody::SetDrag(float drag) {
    if (!Accept(*this, std::isfinite(drag), "drag")) return;
    _drag = drag;
    // The stored drag stays as given and is clamped only on its way to Bullet: 1.5 reads back as
    // 1.5 but acts as 1. setDamping takes both values at once, so the angular one is passed again.
    m_state->body->setDamping(std::clamp(_drag, 0.0f, 1.0f), std::clamp(_angularDrag, 0.0f, 1.0f));
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!Accept(*this, std::isfinite(drag), "angular drag")) return;
    _angularDrag = drag;
    m_state->body->setDamping(std::clamp(_drag, 0.0f, 1.0f), std::clamp(_angularDrag, 0.0f, 1.0f));
}

void Rigidbody::SetRollingFriction(float friction) {
    if (!Accept(*this, std::isfinite(friction), "rolling friction")) return;
    _rollingFriction = friction;
    m_state->body->setRollingFriction(std::max(0.0f, friction));
}

void Rigidbody::SetUseGravity(bool on) {
    _useGravity = on;
    if (auto* w = Impl()) w->ApplyGravity(*this);
    // A sleeping body isn't integrated, so without this it would hang in the air after gravity is
    // turned on.
    WakeUp();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == _isKinematic) return;
    _isKinematic = kinematic;
    Changed();
}

void Rigidbody::SetMotorDriven(bool driven) {
    if (driven == m_motorDriven) return;
    m_motorDriven = driven;
    Changed();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation mode) { _interpolation = mode; }

void Rigidbody::SetCollisionDetection(CollisionDetection mode) {
    _collisionDetection = mode;
    Changed();
}

void Rigidbody::SetConstraints(uint32_t k) {
    _constraints = k;
    btRigidBody& rb = *m_state->body;
    // A frozen axis gets factor 0, a free one 1: kFreezePositionY alone gives (1, 0, 1).
    const btVector3 lin(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1,
                        k & kFreezePositionZ ? 0 : 1);
    const btVector3 ang(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1,
                        k & kFreezeRotationZ ? 0 : 1);
    rb.setLinearFactor(lin);
    rb.setAngularFactor(ang);
    // The factors only scale later pushes, so speed already held along a frozen axis has to be
    // removed here: (3, -5, 0) with y frozen becomes (3, 0, 0).
    rb.setLinearVelocity(rb.getLinearVelocity() * lin);
    rb.setAngularVelocity(rb.getAngularVelocity() * ang);
}

Vec3 Rigidbody::centerOfMass() const {
    // In the world this is the centre the body was built with; outside it, the one set by hand, or
    // the object's origin if there is none.
    if (m_state->inWorld) return m_state->com;
    return _centerOfMass.value_or(Vec3{0});
}

Vec3 Rigidbody::worldCenterOfMass() const {
    if (m_state->inWorld) return V(m_state->body->getCenterOfMassPosition());
    return transform().position() + transform().rotation() * centerOfMass();
}

void Rigidbody::SetCenterOfMass(Vec3 local) {
    if (!Accept(*this, Finite(local), "centre of mass")) return;
    _centerOfMass = local;
    Changed();
}

void Rigidbody::ResetCenterOfMass() {
    _centerOfMass.reset();
    Changed();
}

Vec3 Rigidbody::position() const {
    return m_state->inWorld ? m_state->ObjectPose().position : transform().position();
}

Quat Rigidbody::rotation() const {
    return m_state->inWorld ? m_state->ObjectPose().rotation : transform().rotation();
}

void Rigidbody::SetPosition(Vec3 p) {
    if (!Accept(*this, Finite(p), "position")) return;
    detail::BodyState& s = *m_state;
    auto* w = Impl();
    if (!s.inWorld || !w) {
        transform().SetPosition(p);
        return;
    }
    // Starts from the physics pose, not the transform, which may trail it, so that the rotation is
    // kept exactly.
    detail::Pose pose = s.ObjectPose();
    pose.position = p;
    s.SetObjectPose(pose, true);
    // With both ends of the interpolation equal, the body appears at the new place at once instead
    // of gliding across the jump.
    s.prev = s.cur = pose;
    w->WriteTransform(*this, pose);
    w->PlaceTriggers(*this);
}

void Rigidbody::SetRotation(Quat r) {
    if (!Accept(*this, Finite(r), "rotation")) return;
    detail::BodyState& s = *m_state;
    auto* w = Impl();
    if (!s.inWorld || !w) {
        transform().SetRotation(r);
        return;
    }
    detail::Pose pose = s.ObjectPose();
    // Bullet's transforms need a unit rotation, and callers may pass one that has drifted.
    pose.rotation = glm::normalize(r);
    s.SetObjectPose(pose, true);
    s.prev = s.cur = pose;
    w->WriteTransform(*this, pose);
    w->PlaceTriggers(*this);
}

void Rigidbody::MovePosition(Vec3 p) {
    if (!Accept(*this, Finite(p), "position")) return;
    // Held until a step takes it up; a second call before then replaces the first.
    m_state->movePosition = p;
}

void Rigidbody::MoveRotation(Quat r) {
    if (!Accept(*this, Finite(r), "rotation")) return;
    m_state->moveRotation = glm::normalize(r);
}

Vec3 Rigidbody::velocity() const { return V(m_state->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(Vec3 v) {
    if (!Accept(*this, Finite(v), "velocity")) return;
    // Bullet sets a velocity without applying the factor, so it is multiplied in here to keep
    // frozen axes still.
    m_state->body->setLinearVelocity(Bt(v) * m_state->body->getLinearFactor());
    WakeUp();
}

Vec3 Rigidbody::angularVelocity() const { return V(m_state->body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(Vec3 w) {
    if (!Accept(*this, Finite(w), "angular velocity")) return;
    m_state->body->setAngularVelocity(Bt(w) * m_state->body->getAngularFactor());
    WakeUp();
}

Vec3 Rigidbody::GetPointVelocity(Vec3 p) const {
    const btRigidBody& rb = *m_state->body;
    // Linear velocity plus spin crossed with the arm from the centre of mass. Moving at (1, 0, 0)
    // and turning at (0, 0, 2), a point 3 m along x from the centre has (1, 6, 0).
    return V(rb.getVelocityInLocalPoint(Bt(p) - rb.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(Vec3 f, ForceMode mode) {
    if (!Accept(*this, Finite(f), "force")) return;
    if (_isKinematic || m_motorDriven) return;
    Settle(*this, *m_state);
    btRigidBody& rb = *m_state->body;
    switch (mode) {
        case ForceMode::Force: rb.applyCentralForce(Bt(f)); break;
        // Bullet divides by mass again, so mass cancels: 3 m/s² on 2 kg is applied as 6 N.
        case ForceMode::Acceleration: rb.applyCentralForce(Bt(f * _mass)); break;
        case ForceMode::Impulse: rb.applyCentralImpulse(Bt(f)); break;
        case ForceMode::VelocityChange:
            rb.setLinearVelocity(rb.getLinearVelocity() + Bt(f) * rb.getLinearFactor());
            break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeForce(Vec3 f, ForceMode mode) { AddForce(rotation() * f, mode); }

void Rigidbody::AddTorque(Vec3 t, ForceMode mode) {
    if (!Accept(*this, Finite(t), "torque")) return;
    if (_isKinematic || m_motorDriven) return;
    Settle(*this, *m_state);
    btRigidBody& rb = *m_state->body;
    switch (mode) {
        case ForceMode::Force: rb.applyTorque(Bt(t)); break;
        case ForceMode::Acceleration:
            // Inverting the inverse inertia gives the world inertia tensor, which turns the wanted
            // angular acceleration into the torque that causes it.
            rb.applyTorque(rb.getInvInertiaTensorWorld().inverse() * Bt(t));
            break;
        case ForceMode::Impulse: rb.applyTorqueImpulse(Bt(t)); break;
        case ForceMode::VelocityChange:
            rb.setAngularVelocity(rb.getAngularVelocity() + Bt(t) * rb.getAngularFactor());
            break;
    }
    WakeUp();
}

void Rigidbody::AddRelativeTorque(Vec3 t, ForceMode mode) { AddTorque(rotation() * t, mode); }

void Rigidbody::AddForceAtPosition(Vec3 f, Vec3 p, ForceMode mode) {
    if (!Accept(*this, Finite(f) && Finite(p), "force")) return;
    if (_isKinematic || m_motorDriven) return;
    Settle(*this, *m_state);
    btRigidBody& rb = *m_state->body;
    // Measured after Settle, because a rebuild can move the centre of mass. The arm is in world
    // axes; a push through the centre has no arm and adds no spin.
    const btVector3 rel = Bt(p) - rb.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: rb.applyForce(Bt(f), rel); break;
        case ForceMode::Acceleration: rb.applyForce(Bt(f * _mass), rel); break;
        case ForceMode::Impulse: rb.applyImpulse(Bt(f), rel); break;
        // Scaling by mass makes the centre's velocity change by f, while the spin gained still
        // depends on the inertia.
        case ForceMode::VelocityChange: rb.applyImpulse(Bt(f * _mass), rel); break;
    }
    WakeUp();
}

void Rigidbody::AddExplosionForce(float force, Vec3 at, float radius, float upwards,
                                  ForceMode mode) {
    if (!Accept(
            *this,
            std::isfinite(force) && Finite(at) && std::isfinite(radius) && std::isfinite(upwards),
            "explosion"))
        return;
    const Vec3 com = worldCenterOfMass();
    const float distance = glm::length(com - at);
    if (radius > 0 && distance >= radius) return;
    // Fades with the distance to the real blast point, not the lowered one: force 10 and radius 4
    // at 1 m give 7.5. Lowering the point only tilts the push.
    const float strength = radius > 0 ? force * (1 - distance / radius) : force;
    const Vec3 from = at - axis::kUp * upwards;
    const Vec3 d = com - from;
    // With the centre on the lowered point there is no direction to push in.
    if (glm::length(d) < kEpsilon) return;
    AddForce(glm::normalize(d) * strength, mode);
}

bool Rigidbody::IsSleeping() const {
    // Uses the mode the body was built with, and a kinematic body never counts as asleep.
    return m_state->inWorld && !m_state->kinematic && !m_state->body->isActive();
}

void Rigidbody::Sleep() {
    if (!m_state->inWorld || m_state->kinematic) return;
    btRigidBody& rb = *m_state->body;
    // Velocities are cleared first, or the body would carry on with its old motion when woken.
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    // `true` forces the wake for kinematic bodies as well, and restarts Bullet's countdown to
    // sleep.
    if (m_state->inWorld) m_state->body->activate(true);
}

}  // namespace engine

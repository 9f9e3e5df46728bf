/*
 * Moves a point mass without Bullet. Forces add up in a sum that the next Step spends, while
 * impulses and SetVelocity change the velocity at once; Step then writes the new position to the
 * transform and leaves its z alone.
 */
#include "engine/physics/rigidbody_2d.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

Vec2 Rigidbody2D::position() const { return Vec2(transform().position()); }

void Rigidbody2D::SetVelocity(Vec2 v) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
        log::Error("physics: refused a non-finite velocity for '{}'", gameObject().name());
        return;
    }
    m_velocity = v;
}

void Rigidbody2D::AddForce(Vec2 f, ForceMode2D mode) {
    if (!std::isfinite(f.x) || !std::isfinite(f.y)) {
        log::Error("physics: refused a non-finite force for '{}'", gameObject().name());
        return;
    }
    // The floor on the mass keeps a mass of 0 from dividing by zero.
    if (mode == ForceMode2D::Force)
        m_force += f;
    else
        m_velocity += f / std::max(_mass, 1e-6f);
}

void Rigidbody2D::AddExplosionForce(float force, Vec2 at, float radius, float upwards,
                                    ForceMode2D mode) {
    if (!std::isfinite(force) || !std::isfinite(at.x) || !std::isfinite(at.y) ||
        !std::isfinite(radius) || !std::isfinite(upwards)) {
        log::Error("physics: refused a non-finite explosion for '{}'", gameObject().name());
        return;
    }
    if (radius <= 0) return;
    Vec2 d = position() - at;  // away from the blast
    const float distance = glm::length(d);
    // Taken before the lift is added, so the lift changes the push's direction but not its
    // strength.
    const float strength = force * (1 - std::clamp(distance / radius, 0.0f, 1.0f));
    d.y += upwards;
    const float length = glm::length(d);
    if (strength == 0 || length <= 1e-5f) return;
    AddForce(d / length * strength, mode);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Current().impl().Add(*this); }

void Rigidbody2D::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Remove(*this);
    // Unspent force is dropped so that it can't act after the body is enabled again; velocity is
    // kept.
    m_force = Vec2{0};
}

void Rigidbody2D::Step(float dt, Vec2 gravity) {
    const Vec2 a = m_force / std::max(_mass, 1e-6f) + gravity * _gravityScale;
    m_force = Vec2{0};
    m_velocity += a * dt;
    // The power makes drag independent of step length: a drag of 0.25 leaves 75% of the speed
    // after one second, in one step or fifty.
    m_velocity *= std::pow(1 - std::clamp(_drag, 0.0f, 1.0f), dt);
    const Vec3 p = transform().position();
    // Uses the velocity just updated, so this step's forces already count in the move.
    transform().SetPosition({p.x + m_velocity.x * dt, p.y + m_velocity.y * dt, p.z});
}

}  // namespace engine

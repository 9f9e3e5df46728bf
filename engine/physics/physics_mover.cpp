/*
 * Moves a kinematic body from its present pose to a goal once per physics step, and derives from
 * that move the velocities others can read. Enabling registers the mover with the physics world
 * and disabling removes it; in between, Step asks the controller for a goal, checks it and writes
 * it to the body's state. The start and goal poses are kept together, because the delta rotation
 * and carried points are worked out from the pair. A teleport sets both to the same pose, so
 * nothing is carried.
 */
#include "engine/physics/physics_mover.h"

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace engine {

using detail::Finite;

void PhysicsMover::SetController(IMoverController* controller) {
    m_controller = controller;
    // If the controller is also an Object, this reference notices when it is destroyed. Any other
    // controller must outlive the mover or be replaced first.
    m_controllerOwner = dynamic_cast<Object*>(controller);
}

IMoverController* PhysicsMover::controller() const {
    // A non-zero slot says an owner was recorded; if the reference no longer resolves, the raw
    // pointer dangles and must not be returned.
    if (m_controllerOwner.handle().slot != 0 && !m_controllerOwner) return nullptr;
    return m_controller;
}

Rigidbody& PhysicsMover::rigidbody() const { return *m_body; }

Vec3 PhysicsMover::CarryPoint(Vec3 point) const {
    // Turns the point's offset from the start position, then adds it to the goal. With no turn and
    // a rise from height 0 to 1, (2, 0, 0) becomes (2, 1, 0).
    return m_position + deltaRotation() * (point - m_initialPosition);
}

void PhysicsMover::OnCreate() {
    Rigidbody* b = gameObject().GetComponent<Rigidbody>();
    if (!b) b = &gameObject().AddComponent<Rigidbody>();
    m_body = b;
}

void PhysicsMover::OnEnable() {
    Rigidbody& b = *m_body;
    b.SetKinematic(true);
    b.m_state->driverInterpolate = _interpolate;
    m_initialPosition = m_position = transform().position();
    m_initialRotation = m_rotation = transform().rotation();
    m_velocity = m_angularVelocity = Vec3{0};
    PhysicsWorld::Current().impl().Add(*this);
}

void PhysicsMover::OnDisable() {
    if (Rigidbody* b = m_body.Get()) {
        b->m_state->driverInterpolate.reset();
    }
    m_velocity = m_angularVelocity = Vec3{0};
    // Find is used here because the world may already be gone, and then there is nothing to leave.
    if (PhysicsWorld* w = PhysicsWorld::Find()) w->impl().Remove(*this);
}

void PhysicsMover::Step(float dt) {
    Rigidbody* body = m_body.Get();
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!body || !world || dt <= 0) return;
    detail::BodyState& s = *body->m_state;
    if (!s.inWorld) return;
    detail::WorldImpl& w = world->impl();
    // The step starts from the body's own state, so the goal passed in stays put if the controller
    // leaves it alone.
    m_initialPosition = s.cur.position;
    m_initialRotation = s.cur.rotation;
    Vec3 goal = m_initialPosition;
    Quat goalRotation = m_initialRotation;
    if (IMoverController* c = controller()) {
        Engine::Current().world().Call(*this, "UpdateMovement",
                                       [&] { c->UpdateMovement(goal, goalRotation, dt); });
    }
    if (!Finite(goal) || !Finite(goalRotation)) {
        log::Error("physics: mover '{}' was given a non-finite goal", gameObject().name());
        goal = m_initialPosition;
        goalRotation = m_initialRotation;
    }
    m_position = goal;
    m_rotation = glm::normalize(goalRotation);
    m_velocity = (m_position - m_initialPosition) / dt;
    const Quat delta = deltaRotation();
    // A quaternion and its negative are the same turn, so the absolute w gives the shorter angle
    // and the axis is flipped to match. A w of -0.707 gives 90 degrees about the reversed axis,
    // not 270.
    const float angle = 2 * std::acos(std::clamp(std::abs(delta.w), 0.0f, 1.0f));
    const Vec3 axisOf =
        glm::length(Vec3(delta.x, delta.y, delta.z)) > 1e-9f
            ? glm::normalize(Vec3(delta.x, delta.y, delta.z)) * (delta.w < 0 ? -1.0f : 1.0f)
            : Vec3{0};
    m_angularVelocity = axisOf * (angle / dt);

    s.prev = s.cur;
    s.cur = {m_position, m_rotation};
    s.posedThisStep = true;
    s.SetObjectPose(s.cur, false);
    if (!s.Interpolates())
        w.WriteTransform(*body, s.cur);
    else
        w.MarkSeen(*body);
    w.PlaceTriggers(*body);
}

void PhysicsMover::SetPosition(Vec3 p) { SetPositionAndRotation(p, m_rotation); }
void PhysicsMover::SetRotation(Quat r) { SetPositionAndRotation(m_position, r); }

void PhysicsMover::SetPositionAndRotation(Vec3 p, Quat r) {
    if (!Finite(p) || !Finite(r)) {
        log::Error("physics: refused a non-finite pose for mover '{}'", gameObject().name());
        return;
    }
    m_initialPosition = m_position = p;
    m_initialRotation = m_rotation = glm::normalize(r);
    Rigidbody* body = m_body.Get();
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!body || !world || !body->m_state->inWorld) {
        transform().SetPositionAndRotation(p, r);
        return;
    }
    detail::BodyState& s = *body->m_state;
    // Equal previous and current poses leave interpolation nothing to blend, so the jump shows at
    // once.
    s.prev = s.cur = {m_position, m_rotation};
    s.SetObjectPose(s.cur, true);
    world->impl().WriteTransform(*body, s.cur);
    world->impl().PlaceTriggers(*body);
}

}  // namespace engine

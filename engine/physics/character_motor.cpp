/*
 * Moves a capsule character through a Bullet world by sweeping its shape instead of letting the
 * solver push it. Step drives the rest: it carries the character with the mover it rides, pushes
 * it out of overlaps, probes the ground, asks the controller for rotation and velocity, slides the
 * capsule along what it meets, and commits the pose. Ground probe, movement and step-up share
 * Cast, which takes candidate objects from one neighbourhood list kept in the world and regathered
 * when it no longer fits. During a step the working pose lives in m_position and m_rotation; the
 * body state sees it at Commit. m_contacts is set only while a step runs, so it both collects
 * contacts and marks that a step is in progress.
 */
#include "engine/physics/character_motor.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

using detail::Bt;
using detail::Pose;
using detail::V;
using detail::WorldImpl;

// A hit as Cast returns it. The distance is in metres along the sweep, not a fraction, and the
// collider is set in any Sweep that Cast hands out, since a miss is an empty optional.
struct CharacterMotor::Sweep {
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0};
    Collider* collider = nullptr;
};

namespace {

// Metres within which a sweep counts as touching, as the general one does.
constexpr float kTouchTolerance = 0.001f;
// Metres clear of a sweep beyond which a shape is skipped: well beyond the general sweep's own.
constexpr float kCullTolerance = 0.005f;
// Degrees between a hit's normal and the surfaces around it that make the hit an edge.
constexpr float kEdgeAngle = 5;

// Null when there is no physics world, so callers test the result before using it.
WorldImpl* Impl() {
    PhysicsWorld* w = PhysicsWorld::Find();
    return w ? &w->impl() : nullptr;
}

// For a body's object the reported index names the child shape, and so which of the body's
// colliders was hit. For other objects that index may be a triangle of a mesh, so they get -1.
int ChildOf(const btCollisionObject* o, const btCollisionWorld::LocalShapeInfo* info) {
    return o->getUserIndex() == detail::kBodyObject && info ? info->m_triangleIndex : -1;
}

// Gathers what the broadphase holds within some bounds.
struct Gather final : btBroadphaseAabbCallback {
    explicit Gather(std::vector<btCollisionObject*>& out) : out(out) {}
    bool process(const btBroadphaseProxy* proxy) override {
        out.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
    std::vector<btCollisionObject*>& out;
};

// The shared list covers a larger box than a single query asks for, so each user of the list tests
// its own bounds again with this.
bool Overlaps(const btBroadphaseProxy& p, const btVector3& lo, const btVector3& hi) {
    return TestAabbAgainstAabb2(p.m_aabbMin, p.m_aabbMax, lo, hi);
}

// The objects whose bounds may meet [lo, hi]. A motor's sweeps in one step share one list from
// the broadphase, gathered with `spare` metres around the first bounds asked for, while nothing
// in the world changes.
const std::vector<btCollisionObject*>& Near(WorldImpl& w, const CharacterMotor& m, btVector3 lo,
                                            btVector3 hi, float spare) {
    // The returned reference is to the world's shared list: a later call that gathers anew
    // replaces its contents.
    WorldImpl::Neighbourhood& n = w.neighbourhood;
    // The list can be reused only if the box it was gathered for encloses the whole box asked for
    // now; a partial overlap could leave objects out.
    const bool holds = n.lo.x() <= lo.x() && n.lo.y() <= lo.y() && n.lo.z() <= lo.z() &&
                       n.hi.x() >= hi.x() && n.hi.y() >= hi.y() && n.hi.z() >= hi.z();
    if (n.motor == &m && n.edits == WorldImpl::s_edits && holds) return n.objects;
    const btVector3 pad(spare, spare, spare);
    n.motor = &m;
    n.edits = WorldImpl::s_edits;
    // The padded box is what gets remembered, so a later query reaching up to `spare` metres
    // beyond this one is still answered from the list.
    n.lo = lo - pad;
    n.hi = hi + pad;
    n.objects.clear();
    Gather gather(n.objects);
    w.broadphase.aabbTest(n.lo, n.hi, gather);
    return n.objects;
}

// The bounds of a capsule along its sweep, with `pad` metres around.
void Bounds(const detail::SweptCapsule& s, float pad, btVector3& lo, btVector3& hi) {
    // A swept capsule is convex, so a box around its two segment ends at the start and at the end
    // of the motion, grown by the radius, holds all of it. With radius 0.5 and pad 0.005 the box
    // grows by 0.505 on each side.
    const btVector3 r(s.radius + pad, s.radius + pad, s.radius + pad);
    lo = s.a;
    lo.setMin(s.b);
    lo.setMin(s.a + s.motion);
    lo.setMin(s.b + s.motion);
    hi = s.a;
    hi.setMax(s.b);
    hi.setMax(s.a + s.motion);
    hi.setMax(s.b + s.motion);
    lo -= r;
    hi += r;
}

// Whether the motor's layer can meet a Bullet object's: a cheap test before the exact one. A
// body's solids may lie on several layers, so only a collider of its own is judged here.
bool LayersMayMeet(const CharacterMotor& motor, const btCollisionObject* o) {
    // Doubtful cases answer true, because CollidesWith still decides once a hit is found; a false
    // here drops the object for good.
    const WorldImpl* w = Impl();
    return !w || o->getUserIndex() != detail::kColliderObject ||
           w->LayersMeet(motor.gameObject().layer(), WorldImpl::LayerOf(o));
}

// The nearest solid a capsule sweep meets, and the triggers it passes on the way.
struct MotorSweep final : btCollisionWorld::ConvexResultCallback {
    // A null `swept` turns off the early cull in needsCollision. The pointer is borrowed and must
    // outlive the sweep.
    MotorSweep(const CharacterMotor& m, const Rigidbody* self, Vec3 dir, bool triggers,
               const detail::SweptCapsule* swept)
        : motor(m), self(self), dir(dir), triggers(triggers), swept(swept) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (WorldImpl::BodyOf(o) == self) return false;
        const bool trigger = WorldImpl::IsTrigger(o);
        // Triggers pass without a layer test here; Cast applies it when it turns the crossed
        // triggers into contacts.
        if (trigger ? !triggers : !LayersMayMeet(motor, o)) return false;
        // Well clear of the whole sweep: the exact test can only miss.
        return !swept || !o->getCollisionShape() ||
               detail::MayTouch(*swept, *o->getCollisionShape(), o->getWorldTransform(),
                                kCullTolerance);
    }
    // Returning the closest fraction unchanged ignores a hit without shortening the sweep, so that
    // objects behind it are still found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject* o = r.m_hitCollisionObject;
        Collider* c = WorldImpl::ColliderOf(o, ChildOf(o, r.m_localShapeInfo));
        if (!c) return m_closestHitFraction;
        const float f = r.m_hitFraction;
        if (c->isTrigger()) {
            // The nearest solid is not known yet, so the fraction is kept with the trigger and
            // Cast later drops those lying beyond the hit.
            crossed.push_back({f, c});
            return m_closestHitFraction;
        }
        if (!motor.CollidesWith(*c)) return m_closestHitFraction;
        const Vec3 n = V(normalInWorld ? r.m_hitNormalLocal
                                       : o->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        const float len = glm::length(n);
        if (len < 1e-6f) return m_closestHitFraction;
        const Vec3 unit = n / len;
        // A capsule skimming a floor sideways has a dot product of 0 with the floor's normal;
        // counting that as a hit would stop it where it stands.
        if (glm::dot(unit, dir) > -1e-4f) return m_closestHitFraction;  // grazing or leaving
        // Equal fractions go to the lower instance id, so the result does not depend on the order
        // in which objects are visited.
        if (hit && (f > fraction || (f == fraction && c->instanceId() >= hit->instanceId())))
            return m_closestHitFraction;
        hit = c;
        fraction = f;
        normal = unit;
        point = V(r.m_hitPointLocal);  // world space for sweeps
        // Shortening the closest fraction lets Bullet discard whatever lies farther along.
        m_closestHitFraction = f;
        return f;
    }

    const CharacterMotor& motor;
    const Rigidbody* self;
    Vec3 dir;
    bool triggers;
    const detail::SweptCapsule* swept;
    Collider* hit = nullptr;
    float fraction = 1;
    Vec3 normal{0}, point{0};
    std::vector<std::pair<float, Collider*>> crossed;
};

// The deepest overlap of the capsule with a solid it collides with.
struct MotorOverlap final : btCollisionWorld::ContactResultCallback {
    MotorOverlap(const CharacterMotor& m, const Rigidbody* self, const btCollisionObject* probe)
        : motor(m), self(self), probe(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != probe && WorldImpl::BodyOf(o) != self && !WorldImpl::IsTrigger(o) &&
               LayersMayMeet(motor, o);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // Bullet gives a negative distance for penetration, so an overlap 0.02 deep arrives as
        // -0.02. Anything shallower than 0.0001 counts as mere touching and is not pushed out.
        const float d = cp.getDistance();
        if (d >= -1e-4f) return 0;
        // Bullet may pass the probe as either object, and its normal points from the second
        // towards the first. It is therefore negated when the probe comes second, so that the
        // stored normal leads the probe out.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObjectWrapper* other = probeFirst ? w1 : w0;
        // Wrappers nest when a child shape has parts of its own. Climbing until the parent is the
        // root gives the wrapper whose index is the child's place in the body's compound shape.
        const btCollisionObjectWrapper* child = other;
        while (child->m_parent && child->m_parent->m_parent) child = child->m_parent;
        const btCollisionObject* o = other->getCollisionObject();
        Collider* c = WorldImpl::ColliderOf(
            o, o->getUserIndex() == detail::kBodyObject && child->m_parent ? child->m_index : -1);
        if (!c || !motor.CollidesWith(*c)) return 0;
        const float depth = -d;
        // Only the deepest contact is kept, with ties going to the lower instance id as in the
        // sweep.
        if (hit &&
            (depth < this->depth || (depth == this->depth && c->instanceId() >= hit->instanceId())))
            return 0;
        hit = c;
        this->depth = depth;
        normal = V(probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB);
        point = V(probeFirst ? cp.getPositionWorldOnB() : cp.getPositionWorldOnA());
        return 0;
    }

    const CharacterMotor& motor;
    const Rigidbody* self;
    const btCollisionObject* probe;
    Collider* hit = nullptr;
    float depth = 0;
    Vec3 normal{0}, point{0};
};

// The nearest solid along a ray, under the same collision rules as the sweeps. The hit fraction is
// kept in the base class.
struct MotorRay final : btCollisionWorld::RayResultCallback {
    MotorRay(const CharacterMotor& m, const Rigidbody* self) : motor(m), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return WorldImpl::BodyOf(o) != self && !WorldImpl::IsTrigger(o) && LayersMayMeet(motor, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionObject* o = r.m_collisionObject;
        Collider* c = WorldImpl::ColliderOf(o, ChildOf(o, r.m_localShapeInfo));
        if (!c || !motor.CollidesWith(*c)) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        normal = V(normalInWorld ? r.m_hitNormalLocal
                                 : o->getWorldTransform().getBasis() * r.m_hitNormalLocal);
        m_closestHitFraction = r.m_hitFraction;
        // The base class's hasHit looks at this pointer, so without it RayDown would report a
        // miss.
        m_collisionObject = o;
        return r.m_hitFraction;
    }
    const CharacterMotor& motor;
    const Rigidbody* self;
    Vec3 normal{0};
};

}  // namespace

// ---- Settings and queries -------------------------------------------------------------------

void CharacterMotor::SetController(ICharacterController* controller) {
    // The raw pointer is what gets called; the second field follows the controller's lifetime when
    // it is also an engine Object, and is empty otherwise.
    m_controller = controller;
    m_controllerOwner = dynamic_cast<Object*>(controller);
}

ICharacterController* CharacterMotor::controller() const {
    // A slot that is set but no longer resolves means the controller's object is gone and the raw
    // pointer must not be used. A controller that is not an Object cannot be tracked this way, so
    // whoever set it must unset it before it dies.
    if (m_controllerOwner.handle().slot != 0 && !m_controllerOwner) return nullptr;
    return m_controller;
}

Rigidbody& CharacterMotor::rigidbody() const { return *m_body; }
PhysicsMover* CharacterMotor::attachedMover() const { return m_mover.Get(); }
CapsuleCollider& CharacterMotor::capsule() const { return *m_capsule; }

float CharacterMotor::radius() const {
    const Vec3 s = glm::abs(transform().lossyScale());
    // The capsule stands along local y and stays round, so the larger sideways scale wins: radius
    // 0.5 under scale (2, 1, 3) gives 1.5.
    return m_capsule ? m_capsule->radius() * std::max(s.x, s.z) : 0;
}

float CharacterMotor::height() const {
    return m_capsule ? m_capsule->height() * std::abs(transform().lossyScale().y) : 0;
}

// From the motor's position to the capsule's centre, scaled but not rotated; callers turn it by
// m_rotation.
Vec3 CharacterMotor::CapsuleOffset() const {
    return m_capsule ? m_capsule->center() * transform().lossyScale() : Vec3{0};
}

// The last word on whether a solid counts, used by sweeps, overlaps and rays alike. The controller
// is asked last, after the cheaper tests, and may be asked many times in one step, outside of
// Hook.
bool CharacterMotor::CollidesWith(const Collider& c) const {
    if (c.isTrigger() || &c == m_capsule.Get()) return false;
    if (m_body && c.attachedRigidbody() == m_body.Get()) return false;
    const WorldImpl* w = Impl();
    if (w && !w->LayersMeet(gameObject().layer(), c.gameObject().layer())) return false;
    ICharacterController* ctl = controller();
    return !ctl || ctl->IsColliderValidForCollisions(c);
}

// The limit itself is still stable: with a maximum of 60 degrees, a 60 degree slope can be stood
// on.
bool CharacterMotor::IsStableOnNormal(Vec3 normal) const {
    return Angle(characterUp(), normal) <= _maxStableSlopeAngle;
}

// Tilts a direction onto a surface without turning it sideways. Direction (1, 0, 0) with up (0, 1,
// 0) gives right (0, 0, 1), and a normal of (-0.6, 0.8, 0) then gives (0.8, 0.6, 0), straight up
// the slope. The length of the input is lost, so callers scale the result.
Vec3 CharacterMotor::GetDirectionTangentToSurface(Vec3 direction, Vec3 surfaceNormal) const {
    const Vec3 right = glm::cross(direction, characterUp());
    return SafeNormalize(glm::cross(surfaceNormal, right));
}

// Changes only the working position, which makes it useful from hooks. Set between steps and not
// committed, it is overwritten when the next Step finds it differs from the body's pose.
void CharacterMotor::SetTransientPosition(Vec3 p) {
    if (detail::Finite(p)) m_position = p;
}

void CharacterMotor::SetBaseVelocity(Vec3 v) {
    if (!detail::Finite(v)) {
        log::Error("physics: refused a non-finite velocity for '{}'", gameObject().name());
        return;
    }
    m_baseVelocity = v;
}

void CharacterMotor::SetGroundSolving(bool on) {
    _solveGrounding = on;
    // Clears the last result at once, so that nothing goes on treating the old ground as current.
    if (!on) m_ground = {};
}

void CharacterMotor::ForceUnground(float seconds) {
    // Taking the larger time means that a short request never cuts a longer one short.
    m_ungroundTime = std::max(m_ungroundTime, seconds);
    m_ungroundNow = true;
    // Move reads this flag, so a jump asked for in UpdateVelocity already leaves the ground within
    // the same step.
    m_ground.isStableOnGround = false;
}

void CharacterMotor::MoveCharacter(Vec3 toPosition) {
    if (!detail::Finite(toPosition)) {
        log::Error("physics: refused a non-finite move for '{}'", gameObject().name());
        return;
    }
    // Kept until the next step's movement, where it replaces the displacement from velocity once;
    // a later call before then wins. The base velocity itself stays as it was.
    m_moveTarget = toPosition;
}

void CharacterMotor::RotateCharacter(Quat rotation) {
    if (!detail::Finite(rotation)) {
        log::Error("physics: refused a non-finite rotation for '{}'", gameObject().name());
        return;
    }
    m_rotateTarget = glm::normalize(rotation);
}

// ---- Teleports ------------------------------------------------------------------------------

void CharacterMotor::SetPosition(Vec3 p, bool bypass) {
    SetPositionAndRotation(p, m_rotation, bypass);
}

void CharacterMotor::SetRotation(Quat r, bool bypass) {
    SetPositionAndRotation(m_position, r, bypass);
}

void CharacterMotor::SetPositionAndRotation(Vec3 p, Quat r, bool bypass) {
    if (!detail::Finite(p) || !detail::Finite(r)) {
        log::Error("physics: refused a non-finite pose for '{}'", gameObject().name());
        return;
    }
    m_position = p;
    m_rotation = glm::normalize(r);
    // The old ride ends here. Were the mover and its velocity kept, the next step would add that
    // speed to the character as if it had stepped off.
    m_mover.Reset();
    m_moverVelocity = Vec3{0};
    m_checkOverlaps = true;
    if (m_contacts) return;  // inside this motor's step: the step commits it
    // With no step to run, the pose goes straight to the body if it is in the world, and to the
    // transform otherwise.
    if (!isActiveAndEnabled() || !m_body || !m_body->m_state->inWorld) {
        if (m_body && m_body->m_state->inWorld) {
            m_body->SetPosition(p);
            m_body->SetRotation(m_rotation);
        } else {
            transform().SetPositionAndRotation(p, m_rotation);
        }
        return;
    }
    Commit(bypass);
}

void CharacterMotor::LookAt(Vec3 point) {
    // Only the direction across the up axis counts, so the character turns without tilting. A
    // point directly above or below gives no direction and leaves the rotation alone.
    const Vec3 d = ProjectOnPlane(point - m_position, characterUp());
    if (glm::length(d) < 1e-5f) return;
    SetRotation(LookRotation(glm::normalize(d), characterUp()));
}

void CharacterMotor::Commit(bool teleport) {
    WorldImpl* w = Impl();
    if (!m_body || !w) return;
    Rigidbody& b = *m_body;
    detail::BodyState& s = *b.m_state;
    const Pose p{m_position, m_rotation};
    // With the previous pose equal to the current one, interpolation has no distance to blend
    // across and the jump shows at once.
    if (teleport) s.prev = p;
    s.cur = p;
    s.posedThisStep = true;
    s.SetObjectPose(p, teleport);
    // An interpolating body's transform is left alone in an ordinary step; writing it here would
    // put it at the step's end ahead of the blend.
    if (!s.Interpolates() || teleport)
        w->WriteTransform(b, p);
    else
        w->MarkSeen(b);
    w->PlaceTriggers(b);
    // Read after any write above, so that the version covers the motor's own change.
    m_seenVersion = transform().version();
}

// ---- Lifecycle ------------------------------------------------------------------------------

void CharacterMotor::OnCreate() {
    Rigidbody* b = gameObject().GetComponent<Rigidbody>();
    if (!b) b = &gameObject().AddComponent<Rigidbody>();
    CapsuleCollider* c = gameObject().GetComponent<CapsuleCollider>();
    if (!c) {
        c = &gameObject().AddComponent<CapsuleCollider>();
        // Only a capsule added here has its centre raised; one that was already present keeps its
        // own settings.
        c->_center = {0, 1, 0};
    }
    m_body = b;
    m_capsule = c;
}

void CharacterMotor::OnEnable() {
    m_position = transform().position();
    m_rotation = transform().rotation();
    m_ground = m_lastGround = {};
    m_mover.Reset();
    m_moverVelocity = Vec3{0};
    // The character may be enabled inside something solid, so the first step looks for overlaps
    // whatever is nearby.
    m_checkOverlaps = true;
    if (Rigidbody* b = m_body.Get()) {
        // Body state set here must be undone in OnDisable; a stale motor pointer would leave the
        // body claiming a driver that no longer steps.
        b->m_state->motor = this;
        b->SetMotorDriven(true);
        b->m_state->driverInterpolate = _interpolate;
    }
    PhysicsWorld::Current().impl().Add(*this);
}

void CharacterMotor::OnDisable() {
    if (Rigidbody* b = m_body.Get()) {
        b->m_state->motor = nullptr;
        b->SetMotorDriven(false);
        b->m_state->driverInterpolate.reset();
    }
    m_mover.Reset();
    m_moverVelocity = Vec3{0};
    m_ground = {};
    if (WorldImpl* w = Impl()) w->Remove(*this);
}

// Runs one controller callback through World::Call under the given name. The controller is looked
// up afresh each time, so one that went away in an earlier callback is skipped, and values passed
// by reference then keep what they held.
template <class F>
void CharacterMotor::Hook(const char* name, F&& call) {
    if (ICharacterController* c = controller()) world().Call(*this, name, [&] { call(*c); });
}

// ---- The step -------------------------------------------------------------------------------

void CharacterMotor::Step(float dt) {
    WorldImpl* w = Impl();
    // A zero dt has to stop here, as CarryByMover divides by it.
    if (!w || !m_body || !m_capsule || dt <= 0) return;
    detail::BodyState& s = *m_body->m_state;
    if (!s.inWorld) return;
    // Moved by code since the last step (the transform or a parent): start from there.
    if (glm::any(glm::notEqual(s.cur.position, m_position)) || s.cur.rotation != m_rotation) {
        m_position = s.cur.position;
        m_rotation = s.cur.rotation;
        // After an outside move the character may be off its mover and inside a solid, so the ride
        // is dropped and overlaps are checked.
        m_mover.Reset();
        m_moverVelocity = Vec3{0};
        m_checkOverlaps = true;
    }
    s.prev = s.cur;
    // Makes the first query of the step gather anew, even if the old box and edit count would
    // still match.
    w->neighbourhood.motor = nullptr;
    m_contacts = &w->motorContacts;
    // ProbeGround needs to know whether the previous step ended on stable ground to choose how far
    // down it looks.
    m_lastGround = m_ground;
    m_ungroundNow = false;
    m_ungroundTime = std::max(0.0f, m_ungroundTime - dt);

    Hook("BeforeCharacterUpdate", [&](ICharacterController& c) { c.BeforeCharacterUpdate(dt); });
    if (m_rotateTarget) {
        m_rotation = *m_rotateTarget;
        m_rotateTarget.reset();
    }
    // The ride comes first, so that overlaps and ground are judged from where the mover has put
    // the character.
    CarryByMover(dt);
    if (_solveMovementCollisions && (m_checkOverlaps || MayOverlap())) SolveOverlaps();
    // Stays set while collisions are off, so the first step after they are turned on checks for
    // overlaps. It is also set after a requested move.
    m_checkOverlaps = !_solveMovementCollisions || m_moveTarget.has_value();
    ProbeGround(dt);

    // Riding: a mover under stable feet carries them from the next step on; stepping off keeps
    // its speed.
    PhysicsMover* under = nullptr;
    if (m_ground.isStableOnGround && m_ground.groundCollider)
        if (Rigidbody* gb = m_ground.groundCollider->attachedRigidbody())
            if (auto* mv = gb->gameObject().GetComponent<PhysicsMover>())
                if (mv->isActiveAndEnabled()) under = mv;
    if (!under && m_mover) {
        // Stepping off turns the ride's speed into the character's own: walking at 2 on a mover
        // going 3 the same way leaves it with 5. Passing straight from one mover to another adds
        // nothing.
        m_baseVelocity += m_moverVelocity;
        m_moverVelocity = Vec3{0};
    }
    m_mover = under;

    Hook("PostGroundingUpdate", [&](ICharacterController& c) { c.PostGroundingUpdate(dt); });

    // The controller edits a copy, so an unusable result can be refused and the old rotation kept.
    // A near-zero quaternion is refused too, since it cannot be normalised.
    Quat rotation = m_rotation;
    Hook("UpdateRotation", [&](ICharacterController& c) { c.UpdateRotation(rotation, dt); });
    if (detail::Finite(rotation) && glm::length(rotation) > 1e-6f) {
        m_rotation = glm::normalize(rotation);
    } else {
        log::Error("physics: motor '{}' was given a non-finite rotation", gameObject().name());
    }
    Vec3 velocity = m_baseVelocity;
    Hook("UpdateVelocity", [&](ICharacterController& c) { c.UpdateVelocity(velocity, dt); });
    if (detail::Finite(velocity)) {
        m_baseVelocity = velocity;
    } else {
        log::Error("physics: motor '{}' was given a non-finite velocity", gameObject().name());
        m_baseVelocity = Vec3{0};
    }

    Vec3 displacement = m_baseVelocity * dt;
    if (m_moveTarget) {
        // Measured from the position after the ride, the overlap pushes and the ground snap, so
        // the target is aimed at in world space and not offset by them.
        displacement = *m_moveTarget - m_position;
        m_moveTarget.reset();
    }
    if (_solveMovementCollisions)
        Move(displacement, dt);
    else
        m_position += displacement;

    Hook("AfterCharacterUpdate", [&](ICharacterController& c) { c.AfterCharacterUpdate(dt); });
    // From here on Report and trigger collection do nothing, and SetPosition commits on its own
    // again.
    m_contacts = nullptr;
    if (!detail::Finite(m_position) || !detail::Finite(m_rotation)) {
        log::Error("physics: motor '{}' reached a non-finite pose; put back", gameObject().name());
        m_position = s.prev.position;
        m_rotation = s.prev.rotation;
        m_baseVelocity = Vec3{0};
    }
    Commit(false);
}

void CharacterMotor::CarryByMover(float dt) {
    PhysicsMover* mover = m_mover.Get();
    if (!mover || !mover->isActiveAndEnabled()) {
        m_moverVelocity = Vec3{0};
        return;
    }
    // The mover tells where this point ends up, and the ride's velocity follows from that: 0.1
    // metres in a 0.02 second step is 5 metres per second. The base velocity is not touched.
    const Vec3 to = mover->CarryPoint(m_position);
    m_moverVelocity = (to - m_position) / dt;
    m_position = to;
    // The carry is not swept and may end inside a wall, so SolveOverlaps has to run right after
    // it.
    m_checkOverlaps = true;
    m_rotation = glm::normalize(mover->deltaRotation() * m_rotation);
}

namespace {

// Whether anything near the capsule could have moved into it since the last step: bodies that
// are not character motors sweeping like this one, and scenery that code moved.
struct Neighbours final : btBroadphaseAabbCallback {
    Neighbours(const Rigidbody* self, uint64_t step) : self(self), step(step) {}
    // Returning false means that something was found and the search can end; MayOverlap breaks out
    // of its loop on it.
    bool process(const btBroadphaseProxy* proxy) override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (WorldImpl::IsTrigger(o)) return true;
        if (Rigidbody* b = WorldImpl::BodyOf(o)) {
            if (b == self) return true;
            CharacterMotor* m = b->drivenByMotor() ? detail::MotorOf(*b) : nullptr;
            // A motor that solves its own collisions stops short of others by itself. One with
            // that turned off falls through and counts like any other body.
            if (m && m->_solveMovementCollisions) return true;
            found = true;
            return false;
        }
        const Collider* c = WorldImpl::ColliderOf(o, -1);
        // Adding on the left avoids subtracting from an unsigned count. At step 100, scenery moved
        // at step 99 or later counts and scenery moved at step 98 does not.
        if (c && detail::MovedAtStep(*c) + 1 >= step) {
            found = true;
            return false;
        }
        return true;
    }
    const Rigidbody* self;
    uint64_t step;
    bool found = false;
};

}  // namespace

float CharacterMotor::NeighbourhoodSpare() const {
    // Enough for the ground probe and, at an unchanged speed, the move and a step up.
    return std::max(0.0f, _maxStepHeight) + std::max(0.0f, _groundDetectionExtraDistance) +
           glm::length(m_baseVelocity) * Time::fixedDeltaTime() + 4 * kSkin;
}

bool CharacterMotor::MayOverlap() const {
    WorldImpl* w = Impl();
    const auto* shape = m_capsule->m_state->shape.get();
    if (!w || !shape) return false;
    btVector3 lo, hi;
    shape->getAabb(Bt(m_position + m_rotation * CapsuleOffset(), m_rotation), lo, hi);
    const btVector3 pad(kSkin, kSkin, kSkin);
    lo -= pad;
    hi += pad;
    Neighbours n(m_body.Get(), w->stepCount);
    // Going through Near also fills the list that the step's sweeps will use.
    for (btCollisionObject* o : Near(*w, *this, lo, hi, NeighbourhoodSpare()))
        if (Overlaps(*o->getBroadphaseHandle(), lo, hi) && !n.process(o->getBroadphaseHandle()))
            break;
    return n.found;
}

void CharacterMotor::SolveOverlaps() {
    WorldImpl* w = Impl();
    auto* shape = m_capsule->m_state->shape.get();
    if (!w || !shape || m_capsule->m_state->degenerate) return;
    // A temporary object that borrows the capsule's shape for the query and is never added to the
    // world.
    btCollisionObject probe;
    probe.setCollisionShape(shape);
    const Vec3 offset = CapsuleOffset();
    // Each pass handles only the deepest overlap and then tests again, since leaving one solid may
    // end another overlap or start one. At least one pass runs, whatever the setting.
    for (int i = 0; i < std::max(1, _maxDecollisionIterations); ++i) {
        probe.setWorldTransform(Bt(m_position + m_rotation * offset, m_rotation));
        MotorOverlap overlap(*this, m_body.Get(), &probe);
        w->world.contactTest(&probe, overlap);
        if (!overlap.hit) break;
        const Vec3 n = SafeNormalize(overlap.normal, characterUp());
        // Half a skin more than the depth, so that the next pass does not find the same contact at
        // the surface.
        m_position += n * (overlap.depth + kSkin * 0.5f);
        const float into = -glm::dot(m_baseVelocity, n);
        // Removes only the speed going into the surface: falling at 3 onto a floor loses that 3,
        // while sideways speed stays.
        if (into > 0) m_baseVelocity += n * into;
        Report(*overlap.hit, overlap.point, n, std::max(0.0f, into));
        Collider& c = *overlap.hit;
        Ref<Collider> alive(&c);
        Hook("OnDiscreteCollisionDetected", [&](ICharacterController& ctl) {
            if (alive) ctl.OnDiscreteCollisionDetected(c);
        });
    }
}

std::optional<CharacterMotor::Sweep> CharacterMotor::Cast(Vec3 from, Vec3 dir, float dist,
                                                          bool collectTriggers) {
    WorldImpl* w = Impl();
    auto* shape = m_capsule->m_state->shape.get();
    // Too short a sweep has no usable direction. Callers pass a unit `dir`, as the returned
    // distance depends on it.
    if (!w || !shape || m_capsule->m_state->degenerate || dist < 1e-6f) return std::nullopt;
    const Vec3 offset = m_rotation * CapsuleOffset();
    const btTransform a = Bt(from + offset, m_rotation);
    const btTransform b = Bt(from + dir * dist + offset, m_rotation);
    const auto* convex = static_cast<const btConvexShape*>(shape);
    std::optional<detail::SweptCapsule> swept;
    // The quick path works only for a true capsule shape; any other shape takes Bullet's own world
    // sweep below.
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
        swept = detail::SweptCapsule::Of(*static_cast<const btCapsuleShape*>(shape), a,
                                         b.getOrigin() - a.getOrigin());
    MotorSweep sweep(*this, m_body.Get(), dir, collectTriggers, swept ? &*swept : nullptr);
    if (swept) {
        btVector3 lo, hi;
        Bounds(*swept, kCullTolerance, lo, hi);
        for (btCollisionObject* o : Near(*w, *this, lo, hi, NeighbourhoodSpare())) {
            btBroadphaseProxy* proxy = o->getBroadphaseHandle();
            if (!o->getCollisionShape() || !Overlaps(*proxy, lo, hi) ||
                !sweep.needsCollision(proxy))
                continue;
            // A false from SweepObject means that it did not deal with this object, which then
            // goes through Bullet's general test into the same callback.
            if (!detail::SweepObject(*swept, *o, kTouchTolerance, sweep))
                btCollisionWorld::objectQuerySingle(convex, a, b, o, o->getCollisionShape(),
                                                    o->getWorldTransform(), sweep, 0);
        }
    } else {
        w->world.convexSweepTest(convex, a, b, sweep, 0);
    }
    // A trigger counts as touched only if it was reached no later than the blocking hit. Outside a
    // step there is no list to add to, and probing sweeps pass false so that triggers they cross
    // are not reported.
    if (collectTriggers && m_contacts)
        for (auto [f, c] : sweep.crossed)
            if ((!sweep.hit || f <= sweep.fraction) &&
                w->LayersMeet(gameObject().layer(), c->gameObject().layer()))
                m_contacts->push_back({m_capsule, c, Vec3{0}, Vec3{0}, Vec3{0}, true});
    if (!sweep.hit) return std::nullopt;
    return Sweep{sweep.fraction * dist, sweep.point, sweep.normal, sweep.hit};
}

// On a miss `normal` is left as it was, so callers must look at the result first.
bool CharacterMotor::RayDown(Vec3 from, float distance, Vec3& normal) const {
    WorldImpl* w = Impl();
    if (!w) return false;
    const btVector3 a = Bt(from);
    const btVector3 b = Bt(from - characterUp() * distance);
    MotorRay ray(*this, m_body.Get());
    w->world.rayTest(a, b, ray);
    if (!ray.hasHit()) return false;
    normal = SafeNormalize(ray.normal, characterUp());
    return true;
}

void CharacterMotor::Report(Collider& c, Vec3 point, Vec3 normal, float speedInto) {
    if (!m_contacts) return;
    const float mass = m_body ? m_body->_mass : 1;
    // The impulse is mass times the speed into the surface along its normal: 80 at 3 metres per
    // second gives 240. Contacts that merely rest pass 0.
    m_contacts->push_back({m_capsule, &c, point, normal, normal * (mass * speedInto), false});
}

// Decides whether a hit can be stood on and whether it is a ledge or a step. `at` is where the
// motor stands at the hit, and `moving` is the way it is heading.
HitStabilityReport CharacterMotor::EvaluateStability(Collider& c, Vec3 n, Vec3 point, Vec3 at,
                                                     Vec3 moving) {
    HitStabilityReport r;
    r.innerNormal = r.outerNormal = n;
    r.isStable = IsStableOnNormal(n);
    const Vec3 up = characterUp();
    const Vec3 lateral = ProjectOnPlane(point - at, up);
    const float d = glm::length(lateral);
    // Height of the lower hemisphere's centre above the feet: centre 1, height 2 and radius 0.5
    // give 0.5. Hits under 95 percent of it, here 0.475, lie on the rounded bottom, where an edge
    // can give a slanted normal.
    const float bottomCentre = glm::dot(CapsuleOffset(), axis::kUp) - height() * 0.5f + radius();
    const float heightAboveFeet = glm::dot(point - at, up);
    if (!r.isStable && (_ledgeHandling || _stepHandling) && d > 1e-4f &&
        heightAboveFeet < bottomCentre * 0.95f) {
        // A slanted hit low on the capsule may be the edge of something flat: look at the
        // surfaces on either side of it.
        const Vec3 out = lateral / d;
        Vec3 innerN, outerN;
        // Each ray starts 0.1 above the hit and is 0.2 long, so it finds surfaces down to 0.1
        // below it. Inner is the side towards the capsule's axis, outer the side away from it.
        const bool inner = RayDown(point - out * 0.02f + up * 0.1f, 0.2f, innerN);
        const bool outer = RayDown(point + out * 0.02f + up * 0.1f, 0.2f, outerN);
        if (inner) r.innerNormal = innerN;
        if (outer) r.outerNormal = outerN;
        const bool innerStable = inner && IsStableOnNormal(innerN);
        const bool outerStable = outer && IsStableOnNormal(outerN);
        // The inner side is asked first: with firm ground under the capsule itself, the slant is
        // no ledge.
        if (innerStable) {
            r.isStable = true;  // a rounded seam or bevel in flat ground
        } else if (outerStable) {
            r.ledgeDetected = true;
            r.distanceFromLedge = d;
            r.stepDetected = heightAboveFeet > kSkin && heightAboveFeet <= _maxStepHeight;
            // Heading towards the flat part makes the ledge stable even when the axis is farther
            // from it than allowed, so that the character can get onto it.
            const bool onto = glm::dot(ProjectOnPlane(moving, up), out) > 0.01f;
            r.isStable = _ledgeHandling && (d <= _maxStableDistanceFromLedge || onto);
        }
    } else if (r.isStable && _stepHandling && d > 1e-4f && heightAboveFeet < bottomCentre * 0.95f &&
               Angle(up, n) > kEdgeAngle) {
        // A walkable slant low on the capsule may be the edge of a step with flat ground beyond:
        // then that ground is what counts, and the edge is climbed as a step, not as a slope.
        const Vec3 out = lateral / d;
        Vec3 innerN, outerN;
        const bool inner = RayDown(point - out * 0.02f + up * 0.1f, 0.2f, innerN);
        const bool outer = RayDown(point + out * 0.02f + up * 0.1f, 0.2f, outerN);
        // The ground beyond must differ from the hit by more than the edge angle. A 30 degree hit
        // with level ground behind it is an edge; on an even 30 degree ramp both normals agree and
        // nothing changes.
        const bool flatBeyond = outer && IsStableOnNormal(outerN) && Angle(outerN, n) > kEdgeAngle;
        const bool innerStable = inner && IsStableOnNormal(innerN);
        if (flatBeyond && (!inner || (innerStable && Angle(innerN, n) > kEdgeAngle))) {
            r.innerNormal = inner ? innerN : n;
            r.outerNormal = outerN;
            r.ledgeDetected = !innerStable;
            r.distanceFromLedge = d;
            r.stepDetected = heightAboveFeet > kSkin && heightAboveFeet <= _maxStepHeight;
        }
    }
    Ref<Collider> alive(&c);
    // Runs after the report is filled in, so the controller sees the finished verdict.
    Hook("ProcessHitStabilityReport", [&](ICharacterController& ctl) {
        if (alive) ctl.ProcessHitStabilityReport(c, n, point, at, m_rotation, r);
    });
    return r;
}

void CharacterMotor::ProbeGround(float) {
    GroundingStatus g;
    // Leaving the ground has to skip the probe, or the snap below would pull a jumping character
    // straight back.
    if (!_solveGrounding || mustUnground()) {
        m_ground = g;
        return;
    }
    const Vec3 up = characterUp();
    const bool wasStable = m_lastGround.isStableOnGround;
    const float touch = 2 * kSkin + std::max(0.0f, _groundDetectionExtraDistance);
    // Feet that stood firm look a step height farther down, so walking downstairs stays grounded.
    // A character already in the air gets only the short reach and is not pulled down early.
    const float reach = touch + (wasStable ? std::max(0.0f, _maxStepHeight) : 0.0f);
    // Starting one skin higher keeps the sweep from beginning in contact; the cast below is one
    // skin longer to make up for it.
    const Vec3 start = m_position + up * kSkin;
    const auto hit = Cast(start, -up, reach + kSkin, false);
    if (!hit) {
        m_ground = g;
        return;
    }
    Collider& c = *hit->collider;
    Ref<Collider> alive(&c);
    // At rest the feet hover one skin above the ground and the sweep starts one skin above them,
    // so the hit comes at two skins and the gap is 0.
    const float gap = hit->distance - 2 * kSkin;  // feet above their resting height
    const Vec3 rest = start - up * (hit->distance - kSkin);
    HitStabilityReport r = EvaluateStability(c, hit->normal, hit->point, rest, m_baseVelocity);
    Hook("OnGroundHit", [&](ICharacterController& ctl) {
        if (alive) ctl.OnGroundHit(c, hit->normal, hit->point, r);
    });
    // Controller code has run since the hit, both in the stability report and in OnGroundHit, and
    // may have destroyed the collider.
    if (!alive) {
        m_ground = g;
        return;
    }
    g.groundCollider = &c;
    g.groundPoint = hit->point;
    g.innerGroundNormal = r.innerNormal;
    g.outerGroundNormal = r.outerNormal;
    g.groundNormal = hit->normal;
    g.foundAnyGround = gap <= touch;
    if (r.isStable) {
        // Set again because a stable hit may lie beyond the touch distance, a step height down.
        g.foundAnyGround = true;
        g.isStableOnGround = true;
        // On an edge the hit's own normal may be too steep to stand on, so the stable side is
        // used: the outer one if it alone is stable, otherwise the inner.
        if (!IsStableOnNormal(hit->normal))
            g.groundNormal = IsStableOnNormal(r.outerNormal) && !IsStableOnNormal(r.innerNormal)
                                 ? r.outerNormal
                                 : r.innerNormal;
        else if (r.stepDetected)
            g.groundNormal = r.outerNormal;  // on the edge of a step: the tread ahead
        // Only stable ground draws the character down to its resting height; a steep surface is
        // reported but does not move it.
        m_position = rest;
        Report(c, hit->point, hit->normal, 0);
    } else if (g.foundAnyGround) {
        Report(c, hit->point, hit->normal, 0);
    }
    m_ground = g;
}

void CharacterMotor::Move(Vec3 displacement, float) {
    const Vec3 up = characterUp();
    // Read once, so that the whole move is treated as walking or as airborne even if a hit
    // callback changes the ground state.
    const bool grounded = m_ground.isStableOnGround && !mustUnground();
    Vec3 remaining = displacement;
    Vec3 previousNormal{0};
    bool hasPrevious = false;
    // Motion still left when the passes run out is dropped.
    for (int i = 0; i < std::max(1, _maxMovementIterations); ++i) {
        const float dist = glm::length(remaining);
        if (dist < 1e-5f) break;
        const Vec3 dir = remaining / dist;
        // Looks one skin past the goal, so that a wall just beyond it still keeps its clearance.
        const auto hit = Cast(m_position, dir, dist + kSkin, true);
        if (!hit) {
            m_position += remaining;
            remaining = Vec3{0};
            break;
        }
        // Stops one skin short of the hit. Closer than a skin already, it stays put instead of
        // backing away.
        const float travel = std::clamp(hit->distance - kSkin, 0.0f, dist);
        m_position += dir * travel;
        remaining = dir * (dist - travel);
        Collider& c = *hit->collider;
        Ref<Collider> alive(&c);
        HitStabilityReport r = EvaluateStability(c, hit->normal, hit->point, m_position, dir);
        // Taken before the velocity is bent along the surface; afterwards the part going in would
        // be gone and the impulse would be 0.
        const float into = std::max(0.0f, -glm::dot(m_baseVelocity, hit->normal));
        Report(c, hit->point, hit->normal, into);
        Hook("OnMovementHit", [&](ICharacterController& ctl) {
            if (alive) ctl.OnMovementHit(c, hit->normal, hit->point, r);
        });

        // A wall low enough to be a step: go up, over and down onto it.
        const float heightAboveFeet = glm::dot(hit->point - m_position, up);
        const Vec3 flat = ProjectOnPlane(remaining, up);
        // Also for the edge of a step that the rounded bottom could ride up like a slope: that
        // would cost the walker its speed.
        if (grounded && (!r.isStable || r.stepDetected) && _stepHandling &&
            heightAboveFeet <= _maxStepHeight && glm::length(flat) > 1e-5f) {
            // The attempt works on a copy, so a failed step leaves the position as it was and the
            // hit is handled as a wall or slope below.
            Vec3 p = m_position;
            if (TryStepUp(p, glm::normalize(flat), glm::length(flat), *hit)) {
                m_position = p;
                remaining = Vec3{0};
                break;
            }
        }

        Vec3 n = hit->normal;
        if (grounded && r.isStable && r.stepDetected) {
            // Riding up the edge of a step: as far forward as asked, and up as the edge goes.
            const Vec3 along = GetDirectionTangentToSurface(remaining, n);
            // The tangent has unit length, so this is its horizontal share. With 0.8 and 0.4
            // metres still to go, the motion becomes 0.5 along the edge, which covers 0.4 on the
            // level.
            const float forward = glm::length(ProjectOnPlane(along, up));
            // On a steeper edge the division would stretch the motion more than fivefold, so it is
            // treated as an ordinary slope.
            if (forward > 0.2f) {
                remaining = along * (glm::length(flat) / forward);
                continue;
            }
        }
        if (grounded && r.isStable) {
            // Onto another walkable slope: keep going along it.
            remaining = GetDirectionTangentToSurface(remaining, n) * glm::length(remaining);
            // Keeps the speed and changes only its direction, so that walking onto a slope does
            // not slow the character.
            m_baseVelocity =
                GetDirectionTangentToSurface(m_baseVelocity, n) * glm::length(m_baseVelocity);
            continue;
        }
        if (grounded) {
            // Walls and steep slopes stop a walker without lifting it.
            const Vec3 h = ProjectOnPlane(n, up);
            // A surface facing almost straight up or down has no horizontal part to use, so its
            // own normal stays.
            if (glm::length(h) > 1e-4f) n = glm::normalize(h);
        }
        remaining = ProjectOnPlane(remaining, n);
        if (glm::dot(m_baseVelocity, n) < 0) m_baseVelocity = ProjectOnPlane(m_baseVelocity, n);
        // The slide along this surface would run back into the previous one, as happens in a sharp
        // corner.
        if (hasPrevious && glm::dot(remaining, previousNormal) < -1e-6f) {
            // Between two surfaces: only along their crease.
            const Vec3 crease = glm::cross(previousNormal, n);
            if (glm::length(crease) > 1e-4f) {
                const Vec3 along = glm::normalize(crease);
                remaining = along * glm::dot(remaining, along);
                m_baseVelocity = along * glm::dot(m_baseVelocity, along);
            } else {
                // Surfaces that face the same or opposite ways have no crease to follow, so the
                // move ends here.
                remaining = Vec3{0};
            }
        }
        // Only blocking surfaces are remembered; the walkable slopes above continue the loop
        // before reaching this.
        previousNormal = n;
        hasPrevious = true;
    }
}

// Tries a step as three sweeps, up, forward and down, and writes `position` only when the landing
// is accepted.
bool CharacterMotor::TryStepUp(Vec3& position, Vec3 dir, float distance, const Sweep&) {
    const Vec3 up = characterUp();
    const float lift = _maxStepHeight + kSkin;
    const auto u = Cast(position, up, lift, false);
    // A low ceiling limits the lift, and the later sweeps then work from the height actually
    // reached.
    const float raised = u ? std::max(0.0f, u->distance - kSkin) : lift;
    const Vec3 p1 = position + up * raised;
    // Goes at least two skins forward, so that a tiny remaining motion can still bring the capsule
    // over the tread.
    const float ahead = std::max(distance, 2 * kSkin);
    const auto f = Cast(p1, dir, ahead + kSkin, false);
    const float moved = f ? std::clamp(f->distance - kSkin, 0.0f, ahead) : ahead;
    if (moved < 1e-4f) return false;
    const Vec3 p2 = p1 + dir * moved;
    // Reaches down only about as far as it was raised. Finding nothing means a drop beyond the
    // obstacle and not a step.
    const auto d = Cast(p2, -up, raised + kSkin, false);
    if (!d) return false;
    const Vec3 p3 = p2 - up * (d->distance - kSkin);
    const float climbed = glm::dot(p3 - position, up);
    // Landing back at the starting height means that nothing was climbed. For a tread 0.3 higher
    // the result is 0.3, which passes if the step height allows it.
    if (climbed < kSkin * 0.5f || climbed > _maxStepHeight + kSkin) return false;
    // The landing must itself be somewhere the character can stand, otherwise it would step up
    // onto a steep face. The controller's stability callback runs here too, even for a step that
    // is then refused.
    const HitStabilityReport r = EvaluateStability(*d->collider, d->normal, d->point, p3, dir);
    if (!r.isStable) return false;
    position = p3;
    return true;
}

}  // namespace engine

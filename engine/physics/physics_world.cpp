/*
 * Keeps a Bullet world in step with the scene: changes to transforms, colliders and bodies go into
 * Bullet, the world is stepped, and the resulting poses are written back. Most changes are only
 * flagged when they happen, and Sync later does the work: it attaches colliders to bodies,
 * rebuilds shapes, then rebuilds the bodies whose compounds hold those shapes. Each state records
 * the transform version it last saw, so a pose written by the physics is not taken for a move by
 * game code. PhysicsWorld owns the implementation and registers the engine systems that drive it.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include <glm/gtx/component_wise.hpp>

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

namespace detail {

namespace {

WorldImpl* s_impl = nullptr;

// A compound's child wrapper sits right under the object's own; its index is the child's.
int ChildIndex(const btCollisionObjectWrapper* w) {
    // A wrapper without a parent is the object itself, not a child, hence -1. Otherwise the loop
    // climbs until only the root is above: for root, child 3, triangle 17 it stops at child 3 and
    // returns 3, not 17.
    if (!w || !w->m_parent) return -1;
    while (w->m_parent && w->m_parent->m_parent) w = w->m_parent;
    return w->m_index;
}

// New contact points take their friction and bounce from the two colliders' materials, and
// remember which child of a compound they belong to.
bool OnContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                    const btCollisionObjectWrapper* w1, int, int) {
    const btCollisionObject* o0 = w0->getCollisionObject();
    const btCollisionObject* o1 = w1->getCollisionObject();
    // The child index is stored in the contact point itself, so later readers of the manifold can
    // pass it to ColliderOf again.
    if (o0->getUserIndex() == kBodyObject) cp.m_index0 = ChildIndex(w0);
    if (o1->getUserIndex() == kBodyObject) cp.m_index1 = ChildIndex(w1);
    const Collider* c0 = WorldImpl::ColliderOf(o0, cp.m_index0);
    const Collider* c1 = WorldImpl::ColliderOf(o1, cp.m_index1);
    // Without a collider on both sides the point keeps the friction and restitution Bullet has
    // already put in it.
    if (!c0 || !c1) return true;
    const PhysicsMaterial& m0 = c0->material();
    const PhysicsMaterial& m1 = c1->material();
    cp.m_combinedFriction = PhysicsMaterial::Combine(m0._friction, m0._frictionCombine,
                                                     m1._friction, m1._frictionCombine);
    cp.m_combinedRestitution = PhysicsMaterial::Combine(m0._bounciness, m0._bounceCombine,
                                                        m1._bounciness, m1._bounceCombine);
    return true;
}

// Bullet asks this callback instead of comparing group and mask bits, which is why objects are
// added with -1, -1 throughout. It is asked when a pair forms, not on each step, so a change in
// what may meet needs the object removed and added again.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const WorldImpl& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world.ShouldPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                                static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
    const WorldImpl& world;
};

// The absolute value is there because q and -q are the same rotation. For unit quaternions the
// limit lets through angles up to roughly 0.001 radians.
bool Near(const Pose& a, const Pose& b) {
    return glm::all(glm::epsilonEqual(a.position, b.position, 1e-6f)) &&
           std::abs(glm::dot(a.rotation, b.rotation)) > 1 - 1e-7f;
}

Pose WorldPoseOf(const Transform& t) { return {t.position(), t.rotation()}; }

// The pose carries no scale; RebuildShape works the scale into the shape's dimensions instead.
Pose ColliderWorldPose(const Collider& c) {
    const Transform& t = c.transform();
    return {t.TransformPoint(c.center()), t.rotation()};
}

// Inverse of Compose: composing the parent with the result gives the child again. With an
// unrotated parent at x = 1 and a child at x = 3 the relative position is x = 2. Normalizing keeps
// rounding errors from building up in the rotation.
Pose Relative(const Pose& parent, const Pose& child) {
    const Quat inv = glm::inverse(parent.rotation);
    return {inv * (child.position - parent.position), glm::normalize(inv * child.rotation)};
}

Pose Compose(const Pose& parent, const Pose& child) {
    return {parent.position + parent.rotation * child.position,
            glm::normalize(parent.rotation * child.rotation)};
}

btTransform ToBt(const Pose& p) { return Bt(p.position, p.rotation); }

}  // namespace

Pose Lerp(const Pose& a, const Pose& b, float t) {
    return {glm::mix(a.position, b.position, t),
            glm::normalize(glm::slerp(a.rotation, b.rotation, t))};
}

// Mass, inertia and the empty shape are placeholders until RebuildBody sets the real ones. There
// is no motion state, so poses are read from and written to the body's world transform directly.
BodyState::BodyState() {
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &empty, btVector3(0.1f, 0.1f, 0.1f));
    body = std::make_unique<btRigidBody>(info);
}

// Bullet's origin for a body is its centre of mass, while the scene's is the object's own origin.
// With com = (0, 1, 0), no rotation and Bullet's origin at (0, 5, 0), the object is at (0, 4, 0).
Pose BodyState::ObjectPose() const {
    const btTransform& t = body->getWorldTransform();
    const Quat r = glm::normalize(Q(t.getRotation()));
    return {V(t.getOrigin()) - r * com, r};
}

// Takes the object's pose and shifts it by the current com, so com must be up to date before the
// call. With teleport the interpolation transform jumps too and Bullet sees no motion; without it,
// Bullet derives a kinematic body's velocity from the gap between the two transforms.
void BodyState::SetObjectPose(const Pose& p, bool teleport) {
    const btTransform t = Bt(p.position + p.rotation * com, p.rotation);
    // s_edits counts changes to the Bullet side, s_changes counts changes to the lists of
    // components; Sync compares only the second.
    ++WorldImpl::s_edits;
    body->setWorldTransform(t);
    if (teleport) body->setInterpolationWorldTransform(t);
    // Outside the world there is no broadphase box to refresh, and the world pointer may be null.
    if (inWorld) {
        body->activate(true);
        world->updateSingleAabb(body.get());
    }
}

// A value set by the driver wins over the body's own setting, whether it turns interpolation on or
// off.
bool BodyState::Interpolates() const {
    return driverInterpolate.value_or(owner->_interpolation == RigidbodyInterpolation::Interpolate);
}

// ---- WorldImpl ------------------------------------------------------------------------------

WorldImpl::WorldImpl() {
    filter = std::make_unique<PairFilter>(*this);
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    world.setGravity(Bt(gravity));
    // Bullet then refreshes the boxes of active objects only, so code here that moves an object
    // has to call updateSingleAabb itself.
    world.setForceUpdateAllAabbs(false);
    world.getSolverInfo().m_numIterations = 20;  // tall stacks stand still and fall asleep
    layerNames[0] = "Default";
    matrix.fill(~0u);
    // This hook is global to Bullet rather than tied to one world, so OnContactAdded finds its
    // colliders through the objects' user pointers.
    gContactAddedCallback = OnContactAdded;
    s_impl = this;
}

// The states belong to the components, not to this world, so they are unhooked here rather than
// destroyed: objects leave Bullet, and links to the body or world are cleared.
WorldImpl::~WorldImpl() {
    for (Collider* c : colliders) {
        ColliderState& s = *c->m_state;
        RemoveOwnObject(s);
        s.registered = false;
        s.body = nullptr;
    }
    for (Rigidbody* b : bodies) {
        RemoveBodyFromWorld(*b->m_state);
        b->m_state->registered = false;
    }
    // If another WorldImpl has been constructed since, the pointer is that one's and stays.
    if (s_impl == this) s_impl = nullptr;
}

// For a body, childIndex picks from solids, which works because RebuildBody adds the compound's
// children in the same order. An index outside the list falls back to the first solid: with three
// solids, 2 gives the third, while -1 and 3 give the first. The result is null for a body without
// solids.
Collider* WorldImpl::ColliderOf(const btCollisionObject* o, int childIndex) {
    if (!o) return nullptr;
    if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto& solids = static_cast<Rigidbody*>(o->getUserPointer())->m_state->solids;
    if (solids.empty()) return nullptr;
    if (childIndex < 0 || childIndex >= static_cast<int>(solids.size())) childIndex = 0;
    return solids[static_cast<size_t>(childIndex)];
}

// A collider's own object answers with the body it is attached to, or null when it stands alone.
// Unlike ColliderOf, this needs a non-null object.
Rigidbody* WorldImpl::BodyOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return static_cast<Rigidbody*>(o->getUserPointer());
    if (o->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(o->getUserPointer())->m_state->body;
    return nullptr;
}

// A body counts with the layer of its own game object, even when its solids sit on children with
// other layers.
int WorldImpl::LayerOf(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject)
        return static_cast<Rigidbody*>(o->getUserPointer())->gameObject().layer();
    if (o->getUserIndex() == kColliderObject)
        return static_cast<Collider*>(o->getUserPointer())->gameObject().layer();
    return 0;
}

// Decides for the broadphase and for FirstHit whether two objects may touch. The tests run from
// the cheapest exclusions to the question of who can move.
bool WorldImpl::ShouldPair(const btCollisionObject* a, const btCollisionObject* b) const {
    Rigidbody* ba = BodyOf(a);
    Rigidbody* bb = BodyOf(b);
    // Keeps a body's triggers from reporting the solids of the same body.
    if (ba && ba == bb) return false;
    if (!LayersMeet(LayerOf(a), LayerOf(b))) return false;
    // A trigger needs a body on at least one side; a standalone trigger and a standalone solid
    // never pair.
    if (IsTrigger(a) || IsTrigger(b)) return ba || bb;
    // Solids: something must be free to move. Character motors find their own contacts.
    const bool dynamicA = ba && !ba->m_state->kinematic;
    const bool dynamicB = bb && !bb->m_state->kinematic;
    // Without solids the body holds only its empty shape, so there is nothing to hit.
    if (a->getUserIndex() == kBodyObject && ba->m_state->solids.empty()) return false;
    if (b->getUserIndex() == kBodyObject && bb->m_state->solids.empty()) return false;
    return dynamicA || dynamicB;
}

// Nothing reaches Bullet yet. The flags make the next Sync find the body and build the shape.
void WorldImpl::Add(Collider& c) {
    ColliderState& s = *c.m_state;
    s.owner = &c;
    s.registered = true;
    s.shapeDirty = true;
    // The all-ones value means never seen; it differs from the transform's version, so the next
    // Sync has to look at this collider.
    s.seenVersion = ~0ull;
    s.seenLayer = c.gameObject().layer();
    s.body = nullptr;
    s.hasLastTriggerPose = false;
    colliders.push_back(&c);
    attachmentsDirty = true;
    ++s_changes;
}

void WorldImpl::Remove(Collider& c) {
    ColliderState& s = *c.m_state;
    if (!s.registered) return;
    s.registered = false;
    RemoveOwnObject(s);
    if (s.body) {
        BodyState& bs = *s.body->m_state;
        // Erased from both lists, since the collider may have switched between solid and trigger
        // after the lists were made.
        std::erase(bs.solids, &c);
        std::erase(bs.triggers, &c);
        bs.dirty = true;
        s.body = nullptr;
    }
    std::erase(colliders, &c);
    // Raising the count keeps the next Sync off its moves-only path, whose watches would no longer
    // line up with the shortened list.
    ++s_changes;
}

void WorldImpl::Add(Rigidbody& b) {
    BodyState& s = *b.m_state;
    s.owner = &b;
    s.registered = true;
    s.dirty = true;
    s.seenVersion = ~0ull;
    s.seenLayer = b.gameObject().layer();
    bodies.push_back(&b);
    attachmentsDirty = true;
    ++s_changes;
}

// The body's colliders survive it. They are cut loose and marked for a new shape, and the
// attachment pass then looks for another body further up; if there is none, they become static
// objects of their own.
void WorldImpl::Remove(Rigidbody& b) {
    BodyState& s = *b.m_state;
    if (!s.registered) return;
    s.registered = false;
    RemoveBodyFromWorld(s);
    for (Collider* c : colliders) {
        ColliderState& cs = *c->m_state;
        if (cs.body != &b) continue;
        cs.body = nullptr;
        cs.shapeDirty = true;
    }
    s.solids.clear();
    s.triggers.clear();
    std::erase(bodies, &b);
    attachmentsDirty = true;
    ++s_changes;
}

// These lists need no dirty flag or change count, because Sync does not read them.
void WorldImpl::Add(CharacterMotor& m) { motors.push_back(&m); }
void WorldImpl::Remove(CharacterMotor& m) { std::erase(motors, &m); }
void WorldImpl::Add(PhysicsMover& m) { movers.push_back(&m); }
void WorldImpl::Remove(PhysicsMover& m) { std::erase(movers, &m); }
void WorldImpl::Add(Rigidbody2D& b) { bodies2d.push_back(&b); }
void WorldImpl::Remove(Rigidbody2D& b) { std::erase(bodies2d, &b); }

namespace {
// The nearest active and enabled body wins, starting with the collider's own object. A disabled
// one is passed over and the search goes on upwards.
Rigidbody* FindBody(const Collider& c) {
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        if (Rigidbody* b = t->gameObject().GetComponent<Rigidbody>())
            if (b->isActiveAndEnabled()) return b;
    }
    return nullptr;
}
}  // namespace

// Moves a collider between bodies, or makes it standalone when body is null. The shape is rebuilt
// as well, because its local pose depends on the body and a mesh may need a hull under a dynamic
// one. Both bodies are left dirty for RebuildBody.
void WorldImpl::Attach(Collider& c, Rigidbody* body) {
    ColliderState& s = *c.m_state;
    if (s.body) {
        BodyState& old = *s.body->m_state;
        std::erase(old.solids, &c);
        std::erase(old.triggers, &c);
        old.dirty = true;
    }
    s.body = body;
    s.shapeDirty = true;
    if (body) body->m_state->dirty = true;
}

// Takes the object out of the world but keeps it allocated, so AddOwnObject can use it again.
// Calling this twice does no harm to the world.
void WorldImpl::RemoveOwnObject(ColliderState& s) {
    ++s_edits;
    if (s.objectInWorld) world.removeCollisionObject(s.object.get());
    s.objectInWorld = false;
}

// Used for standalone colliders and for a body's triggers; a body's solids live in its compound
// instead.
void WorldImpl::AddOwnObject(Collider& c) {
    ++s_edits;
    ColliderState& s = *c.m_state;
    if (!s.object) {
        s.object = std::make_unique<btCollisionObject>();
        s.object->setUserPointer(&c);
        s.object->setUserIndex(kColliderObject);
    }
    btCollisionObject& o = *s.object;
    o.setCollisionShape(s.shape.get());
    // Bullet calls OnContactAdded only if at least one of the two objects has this flag.
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    // A trigger on a body is carried along with it, so it is kinematic and must not fall asleep; a
    // standalone collider is static.
    flags |= s.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    o.setCollisionFlags(flags);
    if (s.body) o.setActivationState(DISABLE_DEACTIVATION);
    // Placed before being added, so that its first broadphase box is already in the right spot.
    PlaceOwnObject(c);
    if (!s.objectInWorld) world.addCollisionObject(&o, -1, -1);
    s.objectInWorld = true;
    s.hasLastTriggerPose = false;
}

void WorldImpl::PlaceOwnObject(Collider& c) {
    ColliderState& s = *c.m_state;
    if (!s.object) return;
    Pose p = ColliderWorldPose(c);
    // An attached collider follows the simulated pose of its body, not the transform, which can
    // lag behind while the body is interpolated.
    if (s.body) p = Compose(s.body->m_state->ObjectPose(), s.local);
    const btTransform t = ToBt(p);
    ++s_edits;
    s.object->setWorldTransform(t);
    s.object->setInterpolationWorldTransform(t);
    if (s.objectInWorld) world.updateSingleAabb(s.object.get());
}

// Triggers are not part of the compound, so Bullet does not carry them along and each has to be
// moved after the body.
void WorldImpl::PlaceTriggers(Rigidbody& b) {
    for (Collider* c : b.m_state->triggers) PlaceOwnObject(*c);
}

void WorldImpl::RemoveBodyFromWorld(BodyState& s) {
    ++s_edits;
    if (s.inWorld) world.removeRigidBody(s.body.get());
    s.inWorld = false;
    s.world = nullptr;
}

// Removing an object drops its cached pairs, and adding it makes PairFilter judge them afresh.
// Objects that are not in the world stay out.
void WorldImpl::ReAddAll() {
    ++s_edits;
    for (Rigidbody* b : bodies) {
        BodyState& s = *b->m_state;
        if (!s.inWorld) continue;
        world.removeRigidBody(s.body.get());
        world.addRigidBody(s.body.get(), -1, -1);
    }
    for (Collider* c : colliders) {
        ColliderState& s = *c->m_state;
        if (!s.objectInWorld) continue;
        world.removeCollisionObject(s.object.get());
        world.addCollisionObject(s.object.get(), -1, -1);
    }
}

// Recording the versions right after a write of our own stops Sync from treating it as a move by
// game code. The colliders are included because moving the body's object moves them too.
void WorldImpl::MarkSeen(Rigidbody& b) {
    BodyState& s = *b.m_state;
    s.seenVersion = b.transform().version();
    for (Collider* c : s.solids) c->m_state->seenVersion = c->transform().version();
    for (Collider* c : s.triggers) c->m_state->seenVersion = c->transform().version();
}

void WorldImpl::WriteTransform(Rigidbody& b, const Pose& p) {
    b.transform().SetPositionAndRotation(p.position, p.rotation);
    MarkSeen(b);
}

void WorldImpl::ApplyGravity(Rigidbody& b) {
    btRigidBody& rb = *b.m_state->body;
    rb.setGravity(b._useGravity ? Bt(gravity) : btVector3(0, 0, 0));
}

// Does all the deferred work, and the order matters. Attachments come first because shapes depend
// on the body, body poses before colliders because triggers are placed from them, and RebuildBody
// last because it needs the finished shapes, volumes and local poses.
void WorldImpl::Sync() {
    // Taken before the work, so that what the work itself changes is looked at next time.
    const SyncStamp now{Transform::latestVersion(), GameObject::layerChanges(), s_changes};
    if (!readdAll && !attachmentsDirty && now == synced) return;
    // Only transforms moved since the last walk: the lists, layers and shapes stand, so only
    // the bodies and colliders whose transform has a new version need looking at, found from
    // the versions kept beside the lists without touching the components.
    const bool onlyMoves = !readdAll && !attachmentsDirty && now.layers == synced.layers &&
                           now.changes == synced.changes && watchesValid;
    synced = now;
    if (onlyMoves) {
        bool rebuild = false;
        // Index i means the same object in both lists: adding or removing a body or collider
        // raises s_changes, which leads to the full walk that makes the watches anew.
        for (size_t i = 0; i < bodies.size(); ++i) {
            Watch& w = bodyWatches[i];
            if (w.transform->version() == w.seen) continue;
            SyncBody(*bodies[i]);
            // SyncBody may itself write the transform when it refuses a pose, so the version is
            // taken from the state afterwards.
            w.seen = bodies[i]->m_state->seenVersion;
        }
        for (size_t i = 0; i < colliders.size(); ++i) {
            Watch& w = colliderWatches[i];
            if (w.transform->version() == w.seen) continue;
            Collider& c = *colliders[i];
            // True here means the collider changed bodies, which can leave two bodies to rebuild:
            // the old and the new.
            rebuild |= SyncCollider(c);
            if (c.m_state->shapeDirty) {
                RebuildShape(c);
                rebuild = true;
            }
            w.seen = c.m_state->seenVersion;
        }
        if (rebuild)
            for (Rigidbody* b : bodies)
                if (b->m_state->dirty) RebuildBody(*b);
        return;
    }
    if (readdAll) {
        readdAll = false;
        ReAddAll();
    }
    if (attachmentsDirty) {
        attachmentsDirty = false;
        for (Collider* c : colliders) {
            Rigidbody* b = FindBody(*c);
            if (b != c->m_state->body) Attach(*c, b);
        }
    }
    for (Rigidbody* b : bodies) {
        BodyState& s = *b->m_state;
        const int layer = b->gameObject().layer();
        if (layer != s.seenLayer) {
            s.seenLayer = layer;
            // RebuildBody removes and adds the body, so its pairs are filtered again under the new
            // layer.
            s.dirty = true;
        }
        SyncBody(*b);
    }
    uint32_t layers = 0;
    for (Collider* c : colliders) {
        ColliderState& s = *c->m_state;
        SyncCollider(*c);
        const int layer = c->gameObject().layer();
        // One bit for each layer, so layers must lie in 0 to 31.
        layers |= 1u << layer;
        if (layer != s.seenLayer) {
            s.seenLayer = layer;
            if (s.objectInWorld) {
                ++s_edits;
                world.removeCollisionObject(s.object.get());
                world.addCollisionObject(s.object.get(), -1, -1);
            }
        }
        if (s.shapeDirty) RebuildShape(*c);
    }
    layersInUse = layers;
    for (Rigidbody* b : bodies)
        if (b->m_state->dirty) RebuildBody(*b);
    // Refreshed after all the work, so the watches hold the versions that this walk has dealt
    // with.
    bodyWatches.clear();
    for (Rigidbody* b : bodies) bodyWatches.push_back({&b->transform(), b->m_state->seenVersion});
    colliderWatches.clear();
    for (Collider* c : colliders)
        colliderWatches.push_back({&c->transform(), c->m_state->seenVersion});
    watchesValid = true;
}

// Carries a transform changed by code into Bullet. What happens to prev decides how it looks:
// setting prev to the new pose makes a jump, keeping it lets Interpolate blend over the move.
void WorldImpl::SyncBody(Rigidbody& b) {
    BodyState& s = *b.m_state;
    const Transform& t = b.transform();
    if (t.version() == s.seenVersion) return;
    const Pose p = WorldPoseOf(t);
    if (!Finite(p.position) || !Finite(p.rotation)) {
        log::Error("physics: refused a non-finite pose for '{}'", b.gameObject().name());
        // The last good pose goes back into the scene, so that the transform and Bullet agree
        // again and the bad numbers do not spread.
        WriteTransform(b, s.cur);
        return;
    }
    if (s.seenVersion == ~0ull || !s.inWorld) {
        s.SetObjectPose(p, true);
        s.prev = s.cur = p;
    } else if (s.kinematic && !b.m_motorDriven) {
        s.SetObjectPose(p, false);  // moved by code: it carries the speed of the move
        s.cur = p;
    } else {
        s.SetObjectPose(p, true);
        s.prev = s.cur = p;
    }
    s.seenVersion = t.version();
    PlaceTriggers(b);
}

// Returns true only when the collider changed bodies. A changed scale just sets shapeDirty, and
// the caller does the rebuild.
bool WorldImpl::SyncCollider(Collider& c) {
    ColliderState& s = *c.m_state;
    const Transform& t = c.transform();
    if (t.version() == s.seenVersion) return false;
    s.seenVersion = t.version();
    bool rebuild = false;
    Rigidbody* b = FindBody(c);
    if (b != s.body) {
        Attach(c, b);
        rebuild = true;
    }
    const Vec3 scale = t.lossyScale();
    if (scale != s.builtScale) s.shapeDirty = true;
    if (s.body && !s.shapeDirty) {
        // When a body moves with all its colliders the relative poses stay the same, and Near
        // absorbs the rounding, so nothing is touched. Only a collider moved within its body gets
        // past the test.
        const Pose local = Relative(WorldPoseOf(s.body->transform()), ColliderWorldPose(c));
        if (!Near(local, s.local)) {
            s.local = local;
            BodyState& bs = *s.body->m_state;
            if (c.isTrigger()) {
                PlaceOwnObject(c);
            } else if (bs.compound && s.childIndex >= 0 &&
                       s.childIndex < bs.compound->getNumChildShapes()) {
                // The child is shifted within the existing compound, so its offset is measured
                // from the com that compound was built with.
                const Pose rel{local.position - bs.com, local.rotation};
                ++s_edits;
                // The last argument refreshes the compound's local bounds, which the box update
                // after it relies on.
                bs.compound->updateChildTransform(s.childIndex, ToBt(rel), true);
                if (bs.inWorld) world.updateSingleAabb(bs.body.get());
            }
        }
    } else if (!s.body && !s.shapeDirty) {
        PlaceOwnObject(c);
        s.movedAtStep = stepCount;
    }
    return rebuild;
}

namespace {

// Takes half extents: (0.5, 0.5, 0.5) gives a volume of 1.
float BoxVolume(Vec3 he) { return 8 * he.x * he.y * he.z; }

}  // namespace

// Builds the shape with the world scale baked in. A collider with no usable size ends up
// degenerate: it has no shape, no object in the world and no place in a compound. If attached, its
// body is marked dirty and must be rebuilt afterwards.
void WorldImpl::RebuildShape(Collider& c) {
    ColliderState& s = *c.m_state;
    s.shapeDirty = false;
    ++s_edits;
    RemoveOwnObject(s);
    const Transform& t = c.transform();
    const Vec3 scale = t.lossyScale();
    const Vec3 abs = glm::abs(scale);
    s.builtScale = scale;
    s.degenerate = true;
    s.volume = 0;
    if (s.body) {
        s.local = Relative(WorldPoseOf(s.body->transform()), ColliderWorldPose(c));
        s.body->m_state->dirty = true;
    }
    // The old shape stays alive until the compound or object holding it has let go of it.
    std::unique_ptr<btCollisionShape> old = std::move(s.shape);
    const bool flat = abs.x < 1e-6f || abs.y < 1e-6f || abs.z < 1e-6f;
    if (!flat) {
        switch (c.shape()) {
            case Collider::Shape::Box: {
                // Absolute values let negative sizes and mirrored scales work: size (2, 1, 4) with
                // scale (1, -2, 1) gives half extents (1, 1, 2).
                const Vec3 he = glm::abs(static_cast<BoxCollider&>(c).size()) * abs * 0.5f;
                if (glm::compMin(he) < 1e-6f) break;
                auto box = std::make_unique<btBoxShape>(Bt(he));
                // Thin boxes get a thinner margin: a smallest half extent of 0.05 gives 0.005, and
                // from 0.2 upwards it stays at 0.02.
                box->setMargin(std::min(0.02f, 0.1f * glm::compMin(he)));
                s.shape = std::move(box);
                s.volume = BoxVolume(he);
                break;
            }
            case Collider::Shape::Sphere: {
                // A Bullet sphere cannot be stretched along one axis, so the largest scale counts
                // for all three.
                const float r =
                    std::abs(static_cast<SphereCollider&>(c).radius()) * glm::compMax(abs);
                if (r < 1e-6f) break;
                s.shape = std::make_unique<btSphereShape>(r);
                s.volume = 4.18879f * r * r * r;
                break;
            }
            case Collider::Shape::Capsule: {
                auto& cap = static_cast<CapsuleCollider&>(c);
                const int a = static_cast<int>(cap.direction());
                // The radius takes the larger scale of the two axes across the capsule, the height
                // that of its own axis. For direction 1 those are axes 2 and 0.
                const float cross = std::max(abs[(a + 1) % 3], abs[(a + 2) % 3]);
                const float r = std::abs(cap.radius()) * cross;
                const float h = std::abs(cap.height()) * abs[a];
                if (r < 1e-6f) break;
                // Height spans the round ends, but Bullet wants only the straight part between
                // them. Height 2 with radius 0.5 leaves 1; height 0.5 with the same radius leaves
                // 0, which is a sphere.
                const float mid = std::max(0.0f, h - 2 * r);
                if (a == 0)
                    s.shape = std::make_unique<btCapsuleShapeX>(r, mid);
                else if (a == 1)
                    s.shape = std::make_unique<btCapsuleShape>(r, mid);
                else
                    s.shape = std::make_unique<btCapsuleShapeZ>(r, mid);
                // Cylinder plus the two half spheres, with the common factor of pi r squared taken
                // out.
                s.volume = 3.14159f * r * r * (mid + 1.33333f * r);
                break;
            }
            case Collider::Shape::Mesh: {
                auto& mc = static_cast<MeshCollider&>(c);
                const auto& mesh = mc.mesh();
                if (!mesh || mesh->vertices.empty()) break;
                s.meshPoints.clear();
                for (Vec3 v : mesh->vertices) s.meshPoints.push_back(Bt(v * scale));
                // Bullet's triangle mesh shape is not meant for bodies that move dynamically, so
                // under a non-kinematic body even a concave mesh becomes its convex hull.
                const bool hull = mc.convex() || (s.body && !s.body->isKinematic());
                if (hull) {
                    auto h = std::make_unique<btConvexHullShape>(
                        &s.meshPoints[0].x(), static_cast<int>(s.meshPoints.size()),
                        sizeof(btVector3));
                    h->setMargin(0.005f);
                    h->optimizeConvexHull();
                    h->recalcLocalAabb();
                    btVector3 lo, hi;
                    h->getAabb(btTransform::getIdentity(), lo, hi);
                    // A rough figure, half the bounding box, used to weigh the collider in the
                    // centre of mass. Triangle meshes keep volume 0 and carry no weight there.
                    s.volume = BoxVolume(V(hi - lo) * 0.5f) * 0.5f;
                    s.shape = std::move(h);
                    break;
                }
                const auto& idx = mesh->indices;
                // Bullet follows these indices straight into the vertex array, so an index past
                // the end would read outside it.
                const bool valid = !idx.empty() && idx.size() % 3 == 0 &&
                                   std::all_of(idx.begin(), idx.end(), [&](uint32_t i) {
                                       return i < mesh->vertices.size();
                                   });
                if (!valid) {
                    log::Error("physics: mesh collider on '{}' has bad triangle indices",
                               c.gameObject().name());
                    break;
                }
                // The triangle array points into meshIndices and meshPoints instead of copying
                // them, so both must stay unchanged for as long as the shape is in use.
                s.meshIndices.assign(idx.begin(), idx.end());
                s.meshArrays = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(s.meshIndices.size() / 3), s.meshIndices.data(),
                    static_cast<int>(3 * sizeof(int)), static_cast<int>(s.meshPoints.size()),
                    reinterpret_cast<btScalar*>(s.meshPoints.data()),
                    static_cast<int>(sizeof(btVector3)));
                s.shape = std::make_unique<btBvhTriangleMeshShape>(s.meshArrays.get(), true);
                s.shape->setMargin(0.005f);
                break;
            }
        }
    }
    s.degenerate = !s.shape;
    s.movedAtStep = stepCount;
    if (s.degenerate) {
        if (s.object) s.object->setCollisionShape(nullptr);
        return;
    }
    // A body's solid gets no object here; RebuildBody puts its shape into the compound.
    if (!s.body || c.isTrigger()) AddOwnObject(c);
}

// Rebuilds compound, mass and settings from the attached colliders and puts the body back in the
// world. The colliders' shapes must be current by now. The Bullet body is reused, so its velocity
// is not reset here.
void WorldImpl::RebuildBody(Rigidbody& b) {
    BodyState& s = *b.m_state;
    s.dirty = false;
    if (!s.registered) return;
    // Read before com changes below, since ObjectPose needs the com that the present Bullet
    // transform was made with. A body never seen by SyncBody has no meaningful Bullet pose yet, so
    // its transform is used.
    const Pose pose = s.seenVersion == ~0ull ? WorldPoseOf(b.transform()) : s.ObjectPose();
    RemoveBodyFromWorld(s);

    s.solids.clear();
    s.triggers.clear();
    for (Collider* c : colliders) {
        ColliderState& cs = *c->m_state;
        if (cs.body != &b || cs.degenerate) continue;
        if (c->isTrigger()) {
            s.triggers.push_back(c);
        } else {
            // A former trigger or standalone collider may still have its own object, which would
            // stand in the same place as the compound.
            RemoveOwnObject(cs);
            s.solids.push_back(c);
        }
    }
    // A motor-driven body is moved by its driver, so the simulation treats it as kinematic
    // whatever its own setting says.
    const bool kinematic = b._isKinematic || b.m_motorDriven;

    if (b._centerOfMass) {
        s.com = *b._centerOfMass;
    } else {
        // Average of the solids' positions weighted by volume, in the body's frame: volume 1 at x
        // = 0 and volume 3 at x = 4 give x = 3. With no volume at all the object's origin is used.
        float volume = 0;
        Vec3 sum{0};
        for (Collider* c : s.solids) {
            volume += c->m_state->volume;
            sum += c->m_state->local.position * c->m_state->volume;
        }
        s.com = volume > 0 ? sum / volume : Vec3{0};
    }

    // The old compound goes only after the body holds the new one.
    std::unique_ptr<btCompoundShape> old = std::move(s.compound);
    btCollisionShape* shape = &s.empty;
    if (!s.solids.empty()) {
        s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.solids.size()));
        for (size_t i = 0; i < s.solids.size(); ++i) {
            ColliderState& cs = *s.solids[i]->m_state;
            cs.childIndex = static_cast<int>(i);
            // Children are offset by -com because the compound's origin has to coincide with the
            // body's centre of mass.
            const Pose rel{cs.local.position - s.com, cs.local.rotation};
            s.compound->addChildShape(ToBt(rel), cs.shape.get());
        }
        shape = s.compound.get();
    }
    btRigidBody& rb = *s.body;
    rb.setCollisionShape(shape);
    rb.setUserPointer(&b);
    rb.setUserIndex(kBodyObject);
    // Read before setMassProps, which marks a massless body as static. Writing these flags back
    // afterwards drops that mark, so the body is kinematic and not static too.
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (kinematic) {
        rb.setMassProps(0, btVector3(0, 0, 0));
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Zero mass would make Bullet treat the body as immovable, so a mass of zero or less
        // becomes a tiny one. The inertia below stands only for a body without solids.
        const float mass = b._mass > 0 ? b._mass : 1e-3f;
        btVector3 inertia(0.1f * mass, 0.1f * mass, 0.1f * mass);
        if (s.compound) s.compound->calculateLocalInertia(mass, inertia);
        rb.setMassProps(mass, inertia);
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
        rb.setCollisionFlags(flags);
        // A body that was kinematic may sleep again. The forced call is needed because
        // setActivationState does not leave DISABLE_DEACTIVATION.
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    }
    rb.updateInertiaTensor();
    rb.setDamping(std::clamp(b._drag, 0.0f, 1.0f), std::clamp(b._angularDrag, 0.0f, 1.0f));
    rb.setRollingFriction(std::max(0.0f, b._rollingFriction));
    // A fallback: OnContactAdded replaces the combined value wherever both sides have a collider.
    rb.setFriction(0.6f);
    const uint32_t k = b._constraints;
    // A factor of 0 cancels motion along that axis, 1 leaves it free.
    rb.setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1,
                                 k & kFreezePositionZ ? 0 : 1));
    rb.setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1,
                                  k & kFreezeRotationZ ? 0 : 1));
    // Without this flag addRigidBody would overwrite the body's gravity with the world's, undoing
    // ApplyGravity for bodies that do not use it.
    rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    ApplyGravity(b);
    if (b._collisionDetection == CollisionDetection::Continuous && s.compound) {
        btVector3 lo, hi;
        s.compound->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = (hi - lo) * 0.5f;
        // The smallest half extent is the distance that matters for tunnelling. A plate with half
        // extents (0.5, 0.5, 0.1) gets a threshold and probe radius of 0.05. A threshold of 0
        // turns the sweep off.
        const float r = ext[ext.minAxis()];
        rb.setCcdMotionThreshold(r * 0.5f);
        rb.setCcdSweptSphereRadius(r * 0.5f);
    } else {
        rb.setCcdMotionThreshold(0);
    }
    rb.setSleepingThresholds(0.3f, 0.4f);  // metres and radians a second
    s.kinematic = kinematic;
    // Reapplies the saved pose with the new com, so the object stays where it was although
    // Bullet's origin may have shifted.
    s.SetObjectPose(pose, true);
    world.addRigidBody(&rb, -1, -1);
    ++s_edits;
    s.inWorld = true;
    s.world = &world;
    rb.activate(true);
    old.reset();

    // Triggers come last because they are placed from the body's pose, which is final only now.
    for (Collider* c : s.triggers) AddOwnObject(*c);
}

namespace {

// The first solid a fast body's sweep meets, as its pairs would be filtered.
struct FirstHit final : btCollisionWorld::ClosestConvexResultCallback {
    FirstHit(const WorldImpl& w, const btCollisionObject& self, btVector3 from, btVector3 to)
        : ClosestConvexResultCallback(from, to), world(w), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &self && !WorldImpl::IsTrigger(o) && world.ShouldPair(&self, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool inWorld) override {
        const btVector3 n =
            inWorld ? r.m_hitNormalLocal
                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // A surface facing along the motion is one the body is leaving. Returning the current
        // fraction ignores it, so a body that starts out overlapping can still get away.
        if (n.dot(m_convexToWorld - m_convexFromWorld) >= 0) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(r, inWorld);
    }
    const WorldImpl& world;
    const btCollisionObject& self;
};

}  // namespace

// Continuous detection for any body: the simulation's own works only for single convex shapes,
// so a fast body's centre is swept from where it was to where it went and stopped at the first
// surface on the way.
void WorldImpl::StopAtFirstHit(Rigidbody& b) {
    BodyState& s = *b.m_state;
    btRigidBody& rb = *s.body;
    // The sweep follows the centre of mass, so the previous object pose is shifted by com to match
    // Bullet's origin.
    const btVector3 from = Bt(s.prev.position + s.prev.rotation * s.com);
    const btVector3 to = rb.getWorldTransform().getOrigin();
    const float motion = (to - from).length();
    if (motion <= rb.getCcdMotionThreshold()) return;
    btSphereShape probe(rb.getCcdSweptSphereRadius());
    FirstHit hit(*this, rb, from, to);
    const btQuaternion q = rb.getWorldTransform().getRotation();
    // Both ends use the same rotation: only the travel is swept, not the turning.
    world.convexSweepTest(&probe, btTransform(q, from), btTransform(q, to), hit, 0);
    if (!hit.hasHit()) return;
    btTransform t = rb.getWorldTransform();
    // Stops 0.01 short of the surface: with a motion of 2 and a hit at 0.5 the fraction becomes
    // 0.495. The clamp keeps the body from landing behind its start. Motion is above zero here
    // because it exceeded the threshold.
    t.setOrigin(from.lerp(to, std::max(0.0f, hit.m_closestHitFraction - 0.01f / motion)));
    ++s_edits;
    rb.setWorldTransform(t);
    rb.setInterpolationWorldTransform(t);
    const btVector3 n = hit.m_hitNormalWorld.normalized();
    const btVector3 v = rb.getLinearVelocity();
    // Only the part of the velocity going into the surface is removed, so the body slides on: (3,
    // -4, 0) against normal (0, 1, 0) leaves (3, 0, 0).
    if (v.dot(n) < 0) rb.setLinearVelocity(v - n * v.dot(n));
}

// One fixed step: pending scene changes, then requested moves, then Bullet, then reading the
// results back. Contacts are gathered after that, when poses have settled.
void WorldImpl::Step(float dt) {
    Sync();
    ++stepCount;
    for (Rigidbody* b : bodies) {
        BodyState& s = *b->m_state;
        // prev becomes the pose at the start of this step, which Interpolate, the sweeps and the
        // recovery below all rely on. A body posed by other code this step keeps the prev it has.
        if (!s.posedThisStep) s.prev = s.cur;
        if (!s.movePosition && !s.moveRotation) continue;
        // Starting from the current pose lets a request for position alone keep the rotation, and
        // the other way round.
        Pose p = s.inWorld ? s.ObjectPose() : s.cur;
        if (s.movePosition) p.position = *s.movePosition;
        if (s.moveRotation) p.rotation = *s.moveRotation;
        s.movePosition.reset();
        s.moveRotation.reset();
        // A kinematic body is moved without teleporting, so it gets a velocity and pushes what it
        // meets; a dynamic one just jumps.
        s.SetObjectPose(p, !s.kinematic);
        s.cur = p;
    }
    const Vec2 g2{gravity.x, gravity.y};
    for (Rigidbody2D* b : bodies2d) b->Step(dt, g2);

    // With 0 substeps Bullet advances by exactly dt, keeping no time left over of its own.
    world.stepSimulation(dt, 0);
    ++s_edits;

    for (Rigidbody* b : bodies) {
        BodyState& s = *b->m_state;
        const bool posed = s.posedThisStep;
        s.posedThisStep = false;
        if (!s.inWorld) continue;
        btRigidBody& rb = *s.body;
        if (!s.kinematic) {
            // A sleeping body has not moved, so its recorded pose still holds.
            if (!rb.isActive()) continue;
            const btVector3 w = rb.getAngularVelocity();
            // Scales the whole vector, so the axis of rotation is kept: 10 with a maximum of 7 is
            // multiplied by 0.7.
            if (w.length() > b->_maxAngularVelocity)
                rb.setAngularVelocity(w * (b->_maxAngularVelocity / w.length()));
        }
        if (posed) {
            PlaceTriggers(*b);
            continue;
        }
        if (!s.kinematic && rb.getCcdMotionThreshold() > 0) {
            const btTransform from = Bt(s.prev.position + s.prev.rotation * s.com, s.prev.rotation);
            // Measured before StopAtFirstHit can shorten the path, so a fast body still gets its
            // trigger sweep when it was stopped. The start is saved with it because the sweep runs
            // after this loop.
            const float motion = (rb.getWorldTransform().getOrigin() - from.getOrigin()).length();
            StopAtFirstHit(*b);
            if (motion > rb.getCcdMotionThreshold()) pendingTriggerSweeps.push_back({b, from});
        }
        const Pose now = s.ObjectPose();
        // One NaN would spread through contacts to other bodies, so the body returns to its pose
        // before the step, at rest.
        if (!Finite(now.position) || !Finite(now.rotation) || !Finite(V(rb.getLinearVelocity()))) {
            log::Error("physics: '{}' reached a non-finite state; put back",
                       b->gameObject().name());
            rb.setLinearVelocity(btVector3(0, 0, 0));
            rb.setAngularVelocity(btVector3(0, 0, 0));
            s.SetObjectPose(s.prev, true);
            s.cur = s.prev;
            continue;
        }
        const bool moved = !Near(now, s.prev);
        s.cur = now;
        // An interpolated body's transform is left to Interpolate. Bodies that did not move are
        // not written either, which keeps their transform version, and so the next Sync, quiet.
        if (moved && !s.Interpolates()) WriteTransform(*b, now);
        if (moved) PlaceTriggers(*b);
    }
    GatherContacts();
    for (auto& [b, from] : pendingTriggerSweeps) SweepThroughTriggers(*b, from);
    pendingTriggerSweeps.clear();
    SweepTriggers();
}

// Shows interpolated bodies between their last two simulated poses, so they trail the simulation
// by up to one step.
void WorldImpl::Interpolate() {
    const TimeState& t = Time::State();
    if (t.fixedDeltaTime <= 0) return;
    // With a step of 0.02, time 0.05 and fixedTime 0.04 this gives 0.5, halfway from prev to cur.
    // The clamp prevents extrapolating past cur.
    const float alpha =
        Clamp01(static_cast<float>((t.time - t.fixedTime) / static_cast<double>(t.fixedDeltaTime)));
    for (Rigidbody* b : bodies) {
        BodyState& s = *b->m_state;
        if (!s.Interpolates() || !s.registered) continue;
        if (b->transform().version() != s.seenVersion) continue;  // code placed it since
        const Pose p = Lerp(s.prev, s.cur, alpha);
        if (Near(p, WorldPoseOf(b->transform()))) continue;
        // WriteTransform marks the blended pose as seen; otherwise the next Sync would push it
        // into Bullet as a move by code and pull the body back.
        WriteTransform(*b, p);
    }
}

}  // namespace detail

// ---- PhysicsWorld ---------------------------------------------------------------------------

namespace {
PhysicsWorld* s_world = nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : m_engine(engine), m_impl(std::make_unique<detail::WorldImpl>()) {
    s_world = this;
    auto fixed = [&](int o, const char* name, auto fn) {
        // The ids are kept because the callbacks hold this object's address and the destructor has
        // to remove them.
        m_systems.push_back(engine.AddSystem(Phase::Fixed, o, name, fn));
    };
    fixed(order::kMovers, "physics movers", [this] { StepMovers(Time::fixedDeltaTime()); });
    fixed(order::kMotors, "character motors", [this] { StepMotors(Time::fixedDeltaTime()); });
    fixed(order::kPhysics, "physics step", [this] { StepSimulation(Time::fixedDeltaTime()); });
    fixed(order::kContacts, "physics contacts", [this] { DeliverContacts(); });
    m_systems.push_back(engine.AddSystem(Phase::Late, order::kInterpolation,
                                         "physics interpolation", [this] { Interpolate(); }));
}

PhysicsWorld::~PhysicsWorld() {
    // The systems go first, so none can call into the implementation once it is destroyed.
    for (int id : m_systems) m_engine.RemoveSystem(id);
    m_impl.reset();
    if (s_world == this) s_world = nullptr;
}

// Current goes through the running engine, while Find gives null when no physics world exists.
PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().Module<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return s_world; }

void PhysicsWorld::StepMovers(float dt) {
    m_impl->Sync();
    // Iterates over a copy, because a mover's Step may add or remove movers and change the
    // original list.
    const auto movers = m_impl->movers;
    for (PhysicsMover* m : movers) {
        Ref<PhysicsMover> alive(m);
        if (alive && m->isActiveAndEnabled()) m->Step(dt);
    }
}

void PhysicsWorld::StepMotors(float dt) {
    m_impl->Sync();
    const auto motors = m_impl->motors;
    // All references are taken before the first motor steps, so a motor destroyed by an earlier
    // one's Step reads as null and is skipped.
    std::vector<Ref<CharacterMotor>> refs(motors.begin(), motors.end());
    for (auto& r : refs)
        if (r && r->isActiveAndEnabled()) r->Step(dt);
}

void PhysicsWorld::StepSimulation(float dt) { m_impl->Step(dt); }
void PhysicsWorld::DeliverContacts() { m_impl->Deliver(); }
void PhysicsWorld::Interpolate() { m_impl->Interpolate(); }

}  // namespace engine

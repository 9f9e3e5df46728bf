// Contacts: gathered after each step from the simulation, from the character motors and from
// triggers that moved far in one step; told to listeners in the contacts system.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <unordered_map>

#include "engine/physics/bullet_world.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

GameObject& Collision::gameObject() const { return collider->gameObject(); }

namespace detail {

namespace {

// Scenery has no body and counts as standing still.
Vec3 VelocityOf(const Collider& c) {
    Rigidbody* b = c.attachedRigidbody();
    return b ? b->velocity() : Vec3{0};
}

// Every hit of a convex sweep, filtered as a pair of the sweeping object would be.
struct SweepAll final : btCollisionWorld::ConvexResultCallback {
    SweepAll(const WorldImpl& w, const btCollisionObject& self) : world(w), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &self && world.ShouldPair(&self, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        // The index names a child collider only for a body's compound. On a mesh it is a triangle
        // number, so other objects get -1 instead. A mesh can also report several triangles, hence
        // the check for duplicates.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        if (Collider* c = WorldImpl::ColliderOf(
                r.m_hitCollisionObject,
                r.m_hitCollisionObject->getUserIndex() == kBodyObject ? child : -1))
            if (std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
        return m_closestHitFraction;  // keep going: every hit counts
    }
    const WorldImpl& world;
    const btCollisionObject& self;
    std::vector<Collider*> hits;
};

// The triggers a fast body's sweep passes through, as its pairs would be filtered.
struct TriggersOnTheWay final : btCollisionWorld::ConvexResultCallback {
    TriggersOnTheWay(const WorldImpl& w, const btCollisionObject& self) : world(w), self(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &self && WorldImpl::IsTrigger(o) && world.ShouldPair(&self, o);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
        // A trigger is a collision object of its own, not a part of a body's compound, so no child
        // index is needed.
        if (Collider* c = WorldImpl::ColliderOf(r.m_hitCollisionObject, -1))
            if (std::find(hits.begin(), hits.end(), c) == hits.end()) hits.push_back(c);
        return m_closestHitFraction;  // keep going: every trigger counts
    }
    const WorldImpl& world;
    const btCollisionObject& self;
    std::vector<Collider*> hits;
};

}  // namespace

// Finds the triggers that a body crossed between the given pose and its present one. A first sweep
// tests them where they are now, a second pass allows for their own motion, and both fill the same
// hit list, so a trigger found twice counts once. It reads the last trigger poses, so it has to
// run before SweepTriggers overwrites them; afterwards each shift would be zero.
void WorldImpl::SweepThroughTriggers(Rigidbody& b, const btTransform& from) {
    BodyState& s = *b.m_state;
    btRigidBody& rb = *s.body;
    const btTransform& to = rb.getWorldTransform();
    // The body's own shape when it is a single convex one, else its swept sphere.
    const btConvexShape* shape = nullptr;
    btTransform local = btTransform::getIdentity();
    if (s.compound && s.compound->getNumChildShapes() == 1 &&
        s.compound->getChildShape(0)->isConvex()) {
        shape = static_cast<const btConvexShape*>(s.compound->getChildShape(0));
        local = s.compound->getChildTransform(0);
    }
    // The lower limit of a millimetre gives a body with no swept radius set something to sweep.
    btSphereShape sphere(std::max(rb.getCcdSweptSphereRadius(), 1e-3f));
    if (!shape) shape = &sphere;
    TriggersOnTheWay sweep(*this, rb);
    btTransform a = from * local, z = to * local;
    a.setBasis(z.getBasis());  // the sweep only moves, it does not turn
    world.convexSweepTest(shape, a, z, sweep, 0);
    // Triggers that moved in the step too: swept as seen from each, so that two fast things
    // whose paths cross still meet.
    for (Collider* t : colliders) {
        ColliderState& ts = *t->m_state;
        if (!t->isTrigger() || !ts.objectInWorld || !ts.hasLastTriggerPose) continue;
        const btTransform& now = ts.object->getWorldTransform();
        const btVector3 shift = now.getOrigin() - ts.lastTriggerPose.getOrigin();
        // The limit is on the squared length: 1e-8 is a tenth of a millimetre. Triggers that moved
        // less are covered by the first sweep.
        if (shift.length2() < 1e-8f || !ShouldPair(&rb, ts.object.get())) continue;
        btTransform seen = a;
        // Moving the start by the trigger's shift turns two motions into one against a trigger at
        // rest. Say the body goes from x = 0 to 10 while the trigger goes from 12 to -2. The shift
        // is -14, so the sweep runs from -14 to 10 and meets the trigger at -2, which a sweep from
        // 0 to 10 would miss.
        seen.setOrigin(a.getOrigin() + shift);
        btVector3 lo, hi, lo2, hi2;
        shape->getAabb(seen, lo, hi);
        shape->getAabb(z, lo2, hi2);
        lo.setMin(lo2);
        hi.setMax(hi2);
        const btBroadphaseProxy* proxy = ts.object->getBroadphaseHandle();
        // A cheap test first: the box around the whole path must touch the trigger's box before
        // the exact sweep is worth its cost.
        if (!TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        btCollisionWorld::objectQuerySingle(shape, seen, z, ts.object.get(), ts.shape.get(), now,
                                            sweep, 0);
    }
    for (Collider* t : sweep.hits)
        for (Collider* c : s.solids)
            if (LayersMeet(c->gameObject().layer(), t->gameObject().layer())) {
                // The first solid whose layer meets the trigger's stands for the whole body, so a
                // sweep adds one pair per trigger.
                AddContact(c, t, true, nullptr, Vec3{0});
                break;
            }
}

// Merges a contact into this step's map. The collider with the smaller instance id becomes a, so a
// pair reported in either order lands in one entry. The normal passed in points towards the first
// argument. For ids 7 and 3 with normal (0, 1, 0) and impulse (0, 5, 0) on 7, a is 3 and both
// vectors are stored negated. The trigger flag is part of the key, so a pair that turns from solid
// to trigger becomes a different pair.
void WorldImpl::AddContact(Collider* a, Collider* b, bool trigger, const ContactPoint* point,
                           Vec3 impulseOnA) {
    if (!a || !b || a == b) return;
    bool flip = a->instanceId() > b->instanceId();
    if (flip) std::swap(a, b);
    PairKey key{a->instanceId(), b->instanceId(), trigger};
    auto [it, fresh] = contacts.try_emplace(key);
    PairData& d = it->second;
    // Velocities are read once, when the pair is first seen in the step; further points add only
    // to the list and the impulse sum.
    if (fresh) {
        d.a = a;
        d.b = b;
        d.velocityA = VelocityOf(*a);
        d.velocityB = VelocityOf(*b);
    }
    if (point) {
        ContactPoint p = *point;
        if (flip) p.normal = -p.normal;
        d.points.push_back(p);
    }
    d.impulseOnA += flip ? -impulseOnA : impulseOnA;
}

// Rebuilds the map from the motors' records, the simulation's manifolds and the trigger overlaps.
// It clears the map first, so sweeps that add pairs must come after it or their results are lost.
void WorldImpl::GatherContacts() {
    contacts.clear();
    for (const MotorContact& m : motorContacts) {
        Collider* self = m.self.Get();
        Collider* other = m.other.Get();
        // A recorded collider may have been destroyed, switched off or scaled to nothing since the
        // motor met it.
        if (!self || !other || !self->inWorld() || !other->inWorld()) continue;
        if (m.trigger) {
            AddContact(self, other, true, nullptr, Vec3{0});
            continue;
        }
        const ContactPoint p{m.point, m.normal, 0};
        AddContact(self, other, false, &p, m.impulseOnSelf);
    }
    motorContacts.clear();

    const int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        const bool trigger = IsTrigger(o0) || IsTrigger(o1);
        for (int j = 0; j < m->getNumContacts(); ++j) {
            const btManifoldPoint& p = m->getContactPoint(j);
            // Bullet also keeps points for shapes that are only near each other. Solids count as
            // touching up to a small gap, triggers only once they really meet or overlap.
            if (p.getDistance() > (trigger ? 0.0f : kTouchDistance)) continue;
            Collider* c0 = ColliderOf(o0, p.m_index0);
            Collider* c1 = ColliderOf(o1, p.m_index1);
            if (trigger) {
                AddContact(c0, c1, true, nullptr, Vec3{0});
                break;
            }
            const Vec3 normal = V(p.m_normalWorldOnB);  // from body 1 towards body 0
            // The point lies midway between the two surfaces: at heights 0 and 0.02 it is reported
            // at 0.01.
            const ContactPoint cp{V((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                  normal, p.getDistance()};
            // The applied impulse is the part along the normal, without friction. The normal
            // points towards body 0, so the product is what c0 received.
            AddContact(c0, c1, false, &cp, normal * p.getAppliedImpulse());
        }
    }
    for (const TriggerOverlap* t : dispatcher.triggerPairs())
        for (const auto& [i, j] : t->parts)
            AddContact(ColliderOf(t->a, i), ColliderOf(t->b, j), true, nullptr, Vec3{0});
}

// Catches what a convex trigger jumped over between two steps, by sweeping it from its last pose
// to the present one. Pairs already in the map are simply merged.
void WorldImpl::SweepTriggers() {
    for (Collider* c : colliders) {
        ColliderState& s = *c->m_state;
        if (!c->isTrigger() || !s.objectInWorld) continue;
        const btTransform now = s.object->getWorldTransform();
        if (s.hasLastTriggerPose && s.shape->isConvex()) {
            btVector3 lo, hi;
            s.shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 ext = (hi - lo) * 0.5f;
            const float travel = (now.getOrigin() - s.lastTriggerPose.getOrigin()).length();
            // A trigger that moved more than half its size may have passed something by.
            if (travel > 0.5f * ext[ext.minAxis()]) {
                SweepAll sweep(*this, *s.object);
                world.convexSweepTest(static_cast<const btConvexShape*>(s.shape.get()),
                                      s.lastTriggerPose, now, sweep, 0);
                for (Collider* other : sweep.hits) AddContact(c, other, true, nullptr, Vec3{0});
            }
        }
        // Stored whether or not a sweep ran, so the next travel covers one step only. A trigger
        // without a last pose is not swept, as there is no path to follow yet.
        s.lastTriggerPose = now;
        s.hasLastTriggerPose = true;
    }
}

namespace {

enum class Stage { Enter, Stay, Exit };

struct Event {
    const PairData* data;  // in the maps of this step's and the last step's pairs
    Stage stage;
    bool trigger;
};

// What a component's concrete type listens for, and where in an object of that type its
// listener interfaces lie. Worked out once for each type, which a cast of every component at
// every event would do again and again: the place of a base in an object is fixed by the
// object's concrete type.
struct Listening {
    bool triggers = false, collisions = false;
    std::ptrdiff_t triggerAt = 0, collisionAt = 0;  // bytes from the component
};

// Types that listen for nothing get an entry too, so the casts are not repeated for them. The
// returned reference stays good as the map grows, since rehashing an unordered_map does not move
// its elements.
const Listening& ListeningOf(Component& c) {
    static std::unordered_map<const void*, Listening> s_types;
    const auto [at, added] = s_types.try_emplace(c.exactType());
    if (added) {
        const auto* base = reinterpret_cast<const char*>(&c);
        if (auto* l = dynamic_cast<ITriggerListener*>(&c)) {
            at->second.triggers = true;
            at->second.triggerAt = reinterpret_cast<const char*>(l) - base;
        }
        if (auto* l = dynamic_cast<ICollisionListener*>(&c)) {
            at->second.collisions = true;
            at->second.collisionAt = reinterpret_cast<const char*>(l) - base;
        }
    }
    return at->second;
}

// Valid only when ListeningOf has set the flag for this listener on the component's type;
// otherwise the offset is a meaningless zero.
template <class Listener>
Listener& As(Component& c, std::ptrdiff_t at) {
    return *reinterpret_cast<Listener*>(reinterpret_cast<char*>(&c) + at);
}

// Tells one side of a pair. It collects the listeners first and calls them afterwards, because a
// handler may add or remove components and upset a walk over the live list.
void Tell(const Event& e, bool sideA) {
    const PairData& data = *e.data;
    const Ref<Collider>& selfRef = sideA ? data.a : data.b;
    const Ref<Collider>& otherRef = sideA ? data.b : data.a;
    Collider* self = selfRef.Get();
    if (!self || !otherRef) return;
    // The collider's object and its body's; a few listeners at most, kept without allocating.
    std::array<GameObject*, 2> objects{&self->gameObject(), nullptr};
    // The body's object is added only when it differs from the collider's, or its components would
    // be told twice.
    if (Rigidbody* body = self->attachedRigidbody())
        if (&body->gameObject() != objects[0]) objects[1] = &body->gameObject();
    std::array<Ref<Component>, 8> few;
    size_t count = 0;
    std::vector<Ref<Component>> more;
    for (GameObject* o : objects) {
        if (!o) continue;
        for (const auto& c : o->components()) {
            const Listening& l = ListeningOf(*c);
            if (!(e.trigger ? l.triggers : l.collisions)) continue;
            if (count < few.size())
                few[count++] = c.get();
            else
                more.emplace_back(c.get());
        }
    }
    // The overflow list fills only after the array is full, so a count of zero means nobody
    // listens.
    if (count == 0) return;
    const std::span<const Ref<Component>> listeners[2] = {std::span(few.data(), count), more};

    Collision col;
    if (!e.trigger) {
        col.thisCollider = selfRef;
        col.collider = otherRef;
        col.rigidbody = otherRef->attachedRigidbody();
        // An exit carries no points or impulse, as the pair no longer touches; its relative
        // velocity comes from the last step in which it did.
        if (e.stage != Stage::Exit) {
            col.contacts = data.points;
            col.impulse = sideA ? data.impulseOnA : -data.impulseOnA;
            // Stored normals point towards a, so side b gets them reversed. This works on the copy
            // and leaves the pair's data intact.
            if (!sideA)
                for (ContactPoint& p : col.contacts) p.normal = -p.normal;
        }
        // With a moving at 2 and b at -3 along one axis, a hears -5 and b hears 5.
        col.relativeVelocity =
            sideA ? data.velocityB - data.velocityA : data.velocityA - data.velocityB;
    }
    World& world = Engine::Current().world();
    for (const auto& part : listeners)
        for (const Ref<Component>& ref : part) {
            // Both ends are looked up again before each call, since the previous handler may have
            // destroyed either. Losing the other collider ends the round; losing or disabling a
            // listener skips just that one.
            Component* c = ref.Get();
            Collider* other = otherRef.Get();
            if (!other) return;
            if (!c || !c->isActiveAndEnabled()) continue;
            if (e.trigger) {
                auto* l = &As<ITriggerListener>(*c, ListeningOf(*c).triggerAt);
                switch (e.stage) {
                    case Stage::Enter:
                        world.Call(*c, "OnTriggerEnter", [&] { l->OnTriggerEnter(*other); });
                        break;
                    case Stage::Stay:
                        world.Call(*c, "OnTriggerStay", [&] { l->OnTriggerStay(*other); });
                        break;
                    case Stage::Exit:
                        world.Call(*c, "OnTriggerExit", [&] { l->OnTriggerExit(*other); });
                        break;
                }
            } else {
                auto* l = &As<ICollisionListener>(*c, ListeningOf(*c).collisionAt);
                switch (e.stage) {
                    case Stage::Enter:
                        world.Call(*c, "OnCollisionEnter", [&] { l->OnCollisionEnter(col); });
                        break;
                    case Stage::Stay:
                        world.Call(*c, "OnCollisionStay", [&] { l->OnCollisionStay(col); });
                        break;
                    case Stage::Exit:
                        world.Call(*c, "OnCollisionExit", [&] { l->OnCollisionExit(col); });
                        break;
                }
            }
        }
}

}  // namespace

// Compares this step's pairs with the last step's and tells both sides what changed. All events
// are worked out before the first handler runs, so nothing a handler does alters which events this
// step has.
void WorldImpl::Deliver() {
    // This step's pairs become the last step's; the events point into both, which nothing but
    // this pass changes.
    const std::map<PairKey, PairData> ended = std::move(previousContacts);
    // Moving a map hands over its nodes, and the clear leaves the source empty for the next step
    // whatever state the move left it in.
    previousContacts = std::move(contacts);
    contacts.clear();
    std::vector<Event> events;
    events.reserve(previousContacts.size() + 8);
    auto now = previousContacts.begin();
    auto before = ended.begin();
    // Both maps are sorted by the same key, so one walk over the two finds every difference. With
    // (1,2) and (1,3) before and (1,3) and (2,4) now, all of one kind, it gives exit for (1,2),
    // stay for (1,3) and enter for (2,4).
    while (now != previousContacts.end() || before != ended.end()) {
        if (before == ended.end() ||
            (now != previousContacts.end() && now->first < before->first)) {
            events.push_back({&now->second, Stage::Enter, now->first.trigger});
            ++now;
        } else if (now == previousContacts.end() || before->first < now->first) {
            events.push_back({&before->second, Stage::Exit, before->first.trigger});
            ++before;
        } else {
            events.push_back({&now->second, Stage::Stay, now->first.trigger});
            ++now;
            ++before;
        }
    }
    for (const Event& e : events) {
        Tell(e, true);
        Tell(e, false);
    }
}

}  // namespace detail
}  // namespace engine

// Physics: rays, overlaps, gravity, layers and their matrix.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/physics/bullet_world.h"
#include "engine/physics/capsule_sweep.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/shape_rays.h"
#include "engine/scene/game_object.h"

namespace engine {

using detail::Bt;
using detail::V;
using detail::WorldImpl;

// This and transform() go through the collider, so they need a hit that a query has filled in.
Rigidbody* RaycastHit::rigidbody() const { return collider->attachedRigidbody(); }
Transform& RaycastHit::transform() const { return collider->transform(); }

namespace {

WorldImpl& Impl() { return PhysicsWorld::Current().impl(); }

// Throws outside 0 to 31, so callers can use the result both as an array index and as a shift of a
// 32-bit mask.
int CheckedLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer));
    return layer;
}

// Shifts the layer's bit down to bit 0: with mask 0b101, layer 2 gives 1 and layer 1 gives 0.
bool InMask(const Collider& c, uint32_t mask) { return (mask >> c.gameObject().layer()) & 1u; }

// Whether any collider of a Bullet object can be in the mask: cheap, and asked before the exact
// test of the shape, which can cost far more (a floor's triangles under a short ray).
bool MayBeInMask(const btCollisionObject* o, uint32_t mask) {
    // With every bit set no layer can fail, so the colliders need not be looked at.
    if (mask == ~0u) return true;
    if (o->getUserIndex() == detail::kColliderObject)
        return InMask(*static_cast<const Collider*>(o->getUserPointer()), mask);
    if (o->getUserIndex() == detail::kBodyObject) {
        const Rigidbody& b = *static_cast<const Rigidbody*>(o->getUserPointer());
        // One part in the mask is enough to let the whole body through. The part actually hit is
        // checked again when its result arrives.
        for (const Collider* c : WorldImpl::StateOf(b).solids)
            if (InMask(*c, mask)) return true;
        return false;
    }
    // Objects of another kind pass here and are settled later by ColliderOf, whose null result
    // drops them.
    return true;
}

// The nearest hit of each collider met, by the fraction of the cast where it lies.
struct NearestPerCollider {
    // The two lists run in parallel: entry i of each belongs to the same collider.
    std::vector<RaycastHit> hits;
    std::vector<float> fractions;

    // A collider can report several times, for instance once for each triangle of a mesh.
    // Fractions 0.6, 0.4 and 0.5 for one collider leave a single entry at 0.4; an equal fraction
    // keeps the hit already stored.
    void Keep(const RaycastHit& h, float f) {
        for (size_t i = 0; i < hits.size(); ++i)
            if (hits[i].collider == h.collider) {
                if (f < fractions[i]) {
                    hits[i] = h;
                    fractions[i] = f;
                }
                return;
            }
        hits.push_back(h);
        fractions.push_back(f);
    }
    // Nearest first, ties by creation order, with distances along a cast of this length.
    std::span<const RaycastHit> ByDistance(float reach) {
        // Distances must be filled in before the sort, which compares them. A fraction of 0.25 on
        // an 8 metre cast gives 2 metres. The sort moves only the hits, so the fractions no longer
        // line up with them afterwards and Keep must not be called again before both lists are
        // cleared.
        for (size_t i = 0; i < hits.size(); ++i) hits[i].distance = fractions[i] * reach;
        std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
            if (a.distance != b.distance) return a.distance < b.distance;
            return a.collider->instanceId() < b.collider->instanceId();
        });
        return hits;
    }
};

// The lists of the ray under way, kept from one ray to the next: the AI's probes cast some
// hundred thousand rays a minute, and a ray then allocates nothing. Rays call no game code, so
// one is never cast inside another.
NearestPerCollider& RayScratch() {
    static NearestPerCollider s_found;
    // Clearing a vector keeps its capacity, which is what spares later rays the allocation.
    s_found.hits.clear();
    s_found.fractions.clear();
    return s_found;
}

// Every collider a ray meets, the nearest point of each.
struct RayHits final : btCollisionWorld::RayResultCallback {
    RayHits(btVector3 from, btVector3 to, uint32_t mask, bool triggers, bool closestOnly,
            NearestPerCollider& found)
        : from(from),
          to(to),
          mask(mask),
          triggers(triggers),
          closestOnly(closestOnly),
          found(found) {}

    // Runs before any shape test and may let too much through: a body passes if any of its parts
    // might count. addSingleResult makes the exact decision for each collider.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (triggers || !WorldImpl::IsTrigger(o)) && MayBeInMask(o, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        const btCollisionObject* o = r.m_collisionObject;
        // The index has two meanings: the part's number for a body made of several shapes, the
        // triangle's number for a lone mesh collider. It is -1 when the shape has neither.
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const bool body = o->getUserIndex() == detail::kBodyObject;
        Collider* c = WorldImpl::ColliderOf(o, body ? index : -1);
        // Returning the fraction unchanged keeps the ray at its present length, so a filtered
        // collider does not hide what lies behind it.
        if (!c || !InMask(*c, mask) || (!triggers && c->isTrigger())) return m_closestHitFraction;
        const float f = r.m_hitFraction;
        if (closestOnly && !found.hits.empty() &&
            (f > found.fractions[0] ||
             (f == found.fractions[0] && c->instanceId() >= found.hits[0].collider->instanceId())))
            return m_closestHitFraction;
        // Bullet may give the normal in the object's own space; the basis turns it into world
        // space. The exact tests already give it in world space.
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        h.point = V(from.lerp(to, f));
        h.normal = glm::normalize(V(n));
        h.collider = c;
        // For a body the index named a part, which must not be passed on as a triangle.
        h.triangleIndex = body ? -1 : index;
        if (closestOnly) {
            // In closest-only mode the list holds at most one entry, and lowering the closest
            // fraction shortens the ray for the rest of the walk. When all hits are wanted the
            // fraction stays as it was, so farther colliders are still reported.
            found.hits.assign(1, h);
            found.fractions.assign(1, f);
            m_closestHitFraction = f;
            return f;
        }
        found.Keep(h, f);
        return m_closestHitFraction;
    }

    btVector3 from, to;
    uint32_t mask;
    bool triggers;
    bool closestOnly;
    // Refers to lists owned by the caller, which must outlive this callback.
    NearestPerCollider& found;
};

// Walks the broadphase along a ray as Bullet's own ray test does, but meets boxes, spheres and
// capsules, alone or as the parts of a body, exactly; other shapes go to Bullet's test.
struct RayWalk final : btBroadphaseRayCallback {
    RayWalk(const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& out)
        : from(from), to(to), out(out) {
        btVector3 dir = to - from;
        dir.normalize();
        for (int k = 0; k < 3; ++k) {
            // An axis the ray does not move along gets a huge inverse in place of a division by
            // zero. The signs tell the box test which of the two bounds the ray reaches first on
            // each axis.
            m_rayDirectionInverse[k] = dir[k] == 0 ? BT_LARGE_FLOAT : 1 / dir[k];
            m_signs[k] = m_rayDirectionInverse[k] < 0;
        }
        // As dir has unit length, this is the ray's length in metres, and it keeps the box test
        // from accepting bounds beyond the ray's end.
        m_lambda_max = dir.dot(to - from);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        if (out.m_closestHitFraction == 0) return false;
        auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
        // Returning true only means carry on with the next object; this one is skipped before its
        // costlier shape test.
        if (!out.needsCollision(o->getBroadphaseHandle())) return true;
        if (!Exact(*o))
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                            btTransform(btQuaternion::getIdentity(), to), o,
                                            o->getCollisionShape(), o->getWorldTransform(), out);
        return true;
    }

    // Reports the object's hits as Bullet would; false, having reported nothing, when it can't.
    bool Exact(const btCollisionObject& o) {
        const btCollisionShape* shape = o.getCollisionShape();
        const btTransform& pose = o.getWorldTransform();
        if (shape->getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
            std::optional<detail::RayShapeHit> h;
            // There are two different outcomes here: false means the shape is of a kind this test
            // does not handle, while true with an empty h means it was tested and missed.
            if (!detail::RayAgainstShape(from, to, *shape, pose, h)) return false;
            if (h) Report(o, nullptr, *h);
            return true;
        }
        const auto& parts = static_cast<const btCompoundShape&>(*shape);
        const int count = parts.getNumChildShapes();
        // Room for four parts on the stack, so no allocation is needed; a body with more parts
        // goes to Bullet's test.
        std::array<std::optional<detail::RayShapeHit>, 4> hits;
        if (count > static_cast<int>(hits.size())) return false;
        // All parts are tested before any is reported. If the third part turned out to be
        // unsupported after the first had been reported, Bullet's test would then report the first
        // a second time.
        for (int i = 0; i < count; ++i)
            if (!detail::RayAgainstShape(from, to, *parts.getChildShape(i),
                                         pose * parts.getChildTransform(i),
                                         hits[static_cast<size_t>(i)]))
                return false;
        for (int i = 0; i < count; ++i) {
            const auto& h = hits[static_cast<size_t>(i)];
            if (!h) continue;
            btCollisionWorld::LocalShapeInfo info;
            // Marks the part as Bullet's own compound test does, with the child's number in the
            // triangle index, so addSingleResult can find the collider the same way on both paths.
            info.m_shapePart = -1;
            info.m_triangleIndex = i;
            Report(o, &info, *h);
        }
        return true;
    }

    void Report(const btCollisionObject& o, btCollisionWorld::LocalShapeInfo* info,
                const detail::RayShapeHit& h) {
        if (h.fraction >= out.m_closestHitFraction) return;
        btCollisionWorld::LocalRayResult r(&o, info, h.normal, h.fraction);
        // The final true says that the normal is already in world space.
        out.addSingleResult(r, true);
    }

    btVector3 from, to;
    btCollisionWorld::RayResultCallback& out;
};

// A world of up to this many objects is quicker to go through in a row than down the
// broadphase's tree; what a query finds does not depend on the order.
constexpr int kFewObjects = 48;

// Hands the walk every object whose bounds the ray passes through.
void WalkAlongRay(WorldImpl& w, RayWalk& walk) {
    const btCollisionObjectArray& objects = w.world.getCollisionObjectArray();
    if (objects.size() > kFewObjects) {
        w.broadphase.rayTest(walk.from, walk.to, walk);
        return;
    }
    // The smallest box around the segment; lo and hi hold its corners whichever way the ray
    // points.
    btVector3 lo = walk.from, hi = walk.from;
    lo.setMin(walk.to);
    hi.setMax(walk.to);
    for (int i = 0; i < objects.size(); ++i) {
        const btBroadphaseProxy* proxy = objects[i]->getBroadphaseHandle();
        // Most rays are short: bounds apart from the ray's own rule most objects out at once.
        if (!proxy || !TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax)) continue;
        const btVector3 bounds[2] = {proxy->m_aabbMin, proxy->m_aabbMax};
        btScalar enter = 0;
        // The box test is needed as well, since a long diagonal ray has a large box and passes
        // many objects that lie inside it without touching their bounds.
        if (btRayAabb2(walk.from, walk.m_rayDirectionInverse, walk.m_signs, bounds, enter, 0,
                       walk.m_lambda_max) &&
            !walk.process(proxy))
            return;
    }
}

// The hits, in the ray scratch lists: good until the next ray.
std::span<const RaycastHit> Cast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                 QueryTriggerInteraction q, bool closestOnly) {
    WorldImpl& w = Impl();
    // Only NaN is refused as a length, because infinity is the default and is cut down to a finite
    // reach below.
    if (!detail::Finite(origin) || !detail::Finite(direction) || std::isnan(maxDistance)) {
        log::Error("physics: refused a ray with a non-finite origin, direction or length");
        return {};
    }
    const float len = glm::length(direction);
    if (len < kEpsilon || maxDistance <= 0) return {};
    // Must come before the layer check and the reach, which both read state that a moved transform
    // may have put out of date.
    w.Sync();
    if ((mask & w.layersInUse) == 0) return {};  // nothing there to hit
    const Vec3 dir = direction / len;
    // An endless ray ends just beyond everything in the world.
    btVector3 lo, hi;
    w.broadphase.getBroadphaseAabb(lo, hi);
    // Takes the distance from the origin to the farthest corner of the world's bounds. With bounds
    // from -10 to 10 on each axis and the origin at the centre, that is about 17.3, so an endless
    // ray gets a reach of 18.3 and a 5 metre ray keeps 5. An infinite end point would make the
    // interpolation along the ray meaningless.
    const Vec3 far = glm::max(glm::abs(V(lo) - origin), glm::abs(V(hi) - origin));
    const float reach = std::min(maxDistance, glm::length(far) + 1.0f);
    const btVector3 from = Bt(origin);
    const btVector3 to = Bt(origin + dir * reach);
    RayHits cb(from, to, mask, w.HitsTriggers(q), closestOnly, RayScratch());
    RayWalk walk(from, to, cb);
    WalkAlongRay(w, walk);
    // Fractions are relative to the shortened ray, so they are scaled by reach and not by
    // maxDistance.
    return cb.found.ByDistance(reach);
}

// Every collider a swept sphere meets, the first touch of each.
struct SweepHits final : btCollisionWorld::ConvexResultCallback {
    SweepHits(uint32_t mask, bool triggers) : mask(mask), triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return (triggers || !WorldImpl::IsTrigger(o)) && MayBeInMask(o, mask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        const btCollisionObject* o = r.m_hitCollisionObject;
        const int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const bool body = o->getUserIndex() == detail::kBodyObject;
        Collider* c = WorldImpl::ColliderOf(o, body ? index : -1);
        // Same filter as for rays: the fraction goes back unchanged, so the sweep carries on past
        // the collider.
        if (!c || !InMask(*c, mask) || (!triggers && c->isTrigger())) return m_closestHitFraction;
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : o->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h;
        // The point comes from the result and not from the swept path, because at the touch the
        // sphere's centre is still a radius away from the surface.
        h.point = V(r.m_hitPointLocal);
        h.normal = SafeNormalize(V(n));
        h.collider = c;
        h.triangleIndex = body ? -1 : index;
        const float f = r.m_hitFraction;
        found.Keep(h, f);
        // The fraction is not lowered, so the sweep collects every collider it meets; ByDistance
        // puts them in order afterwards.
        return m_closestHitFraction;
    }

    uint32_t mask;
    bool triggers;
    // Owned here, unlike the lists of a ray, so a sweep does not disturb the ray scratch lists.
    NearestPerCollider found;
};

// How near a swept sphere comes before it counts as touching, in metres.
constexpr float kSweepTolerance = 1e-4f;

// Hands `visit` every object whose bounds, grown by `radius`, the segment from `from` to `to`
// passes through: the objects a sphere of that radius moved along it may meet.
template <class Visit>
void WalkAlongSweep(WorldImpl& w, const btVector3& from, const btVector3& to, btScalar radius,
                    Visit&& visit) {
    // Growing the bounds by the radius lets the sphere be treated as a point moving along a
    // segment. At the corners this accepts slightly too much, which the shape test sorts out.
    const btVector3 grow(radius, radius, radius);
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    lo -= grow;
    hi += grow;
    auto consider = [&](btCollisionObject* o) {
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        if (!proxy || !o->getCollisionShape() ||
            !TestAabbAgainstAabb2(lo, hi, proxy->m_aabbMin, proxy->m_aabbMax))
            return;
        // Goes in as the farthest fraction to consider, so 1 covers the whole segment; the test
        // overwrites it with the place of entry.
        btScalar along = 1;
        btVector3 normal;
        if (btRayAabb(from, to, proxy->m_aabbMin - grow, proxy->m_aabbMax + grow, along, normal))
            visit(*o);
    };
    const btCollisionObjectArray& objects = w.world.getCollisionObjectArray();
    if (objects.size() <= kFewObjects) {
        for (int i = 0; i < objects.size(); ++i) consider(objects[i]);
        return;
    }
    struct Gather final : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            found.push_back(static_cast<btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<btCollisionObject*> found;
    } gather;
    // Candidates are gathered first and visited afterwards, so no shape test runs while the
    // broadphase is still walking its tree. The tree only compares boxes, hence the second check
    // in consider.
    w.broadphase.aabbTest(lo, hi, gather);
    for (btCollisionObject* o : gather.found) consider(o);
}

std::vector<RaycastHit> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                              uint32_t mask, QueryTriggerInteraction q) {
    WorldImpl& w = Impl();
    if (!detail::Finite(origin) || !detail::Finite(direction) || std::isnan(maxDistance) ||
        !std::isfinite(radius)) {
        log::Error(
            "physics: refused a sphere cast with a non-finite origin, direction, length or "
            "radius");
        return {};
    }
    const float len = glm::length(direction);
    // A radius of 0 is accepted and a negative one finds nothing. The direction need not be
    // normalised, but one that is nearly zero has no heading to sweep along.
    if (len < kEpsilon || maxDistance <= 0 || radius < 0) return {};
    w.Sync();
    if ((mask & w.layersInUse) == 0) return {};  // nothing there to hit
    const Vec3 dir = direction / len;
    btVector3 lo, hi;
    w.broadphase.getBroadphaseAabb(lo, hi);
    const Vec3 far = glm::max(glm::abs(V(lo) - origin), glm::abs(V(hi) - origin));
    // The radius is added so that an endless sweep carries the whole sphere past the farthest
    // bounds.
    const float reach = std::min(maxDistance, glm::length(far) + radius + 1.0f);
    // A zero radius becomes a tenth of a millimetre, so the shape still has some size.
    btSphereShape sphere(std::max(radius, 1e-4f));
    const btTransform from(btQuaternion::getIdentity(), Bt(origin));
    const btTransform to(btQuaternion::getIdentity(), Bt(origin + dir * reach));
    SweepHits cb(mask, w.HitsTriggers(q));
    // A sphere is a capsule without length: boxes, spheres and capsules are met exactly, other
    // shapes (and a sphere that starts in one) by Bullet's general sweep.
    const detail::SweptCapsule swept{from.getOrigin(), from.getOrigin(),
                                     to.getOrigin() - from.getOrigin(), sphere.getRadius()};
    WalkAlongSweep(
        w, from.getOrigin(), to.getOrigin(), sphere.getRadius(), [&](btCollisionObject& o) {
            if (!cb.needsCollision(o.getBroadphaseHandle())) return;
            // False means that the exact sweep did not deal with this object, so Bullet's general
            // sweep takes it over with the same callback.
            if (!detail::SweepObject(swept, o, kSweepTolerance, cb))
                btCollisionWorld::objectQuerySingle(&sphere, from, to, &o, o.getCollisionShape(),
                                                    o.getWorldTransform(), cb, 0);
        });
    const auto hits = cb.found.ByDistance(reach);
    // The hits must be copied out, because the span looks into cb, which is gone once this
    // returns.
    return {hits.begin(), hits.end()};
}

// Gathers the colliders touching a probe object. Bullet calls addSingleResult for each contact
// point, so one collider can arrive many times and is stored once.
struct OverlapHits final : btCollisionWorld::ContactResultCallback {
    OverlapHits(const btCollisionObject& probe, uint32_t mask, bool triggers)
        : probe(probe), mask(mask), triggers(triggers) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return o != &probe && (triggers || !WorldImpl::IsTrigger(o)) && MayBeInMask(o, mask);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        // A positive distance is a gap: Bullet also reports pairs that are merely close, and those
        // do not overlap.
        if (cp.getDistance() > 0) return 0;
        // Bullet may pass the probe as either of the two objects, so the other side has to be
        // picked out.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == &probe ? w1 : w0;
        // Climbs to the wrapper directly below the body's own, whose index is the part's number.
        // For a triangle inside part 2 of a body it stops at part 2; without the climb the
        // triangle's number would be taken for a part. A wrapper with no parent stands for the
        // whole object, and -1 is passed.
        const btCollisionObjectWrapper* child = other;
        while (child->m_parent && child->m_parent->m_parent) child = child->m_parent;
        const btCollisionObject* o = other->getCollisionObject();
        Collider* c = WorldImpl::ColliderOf(
            o, o->getUserIndex() == detail::kBodyObject && child->m_parent ? child->m_index : -1);
        if (!c || !InMask(*c, mask) || (!triggers && c->isTrigger())) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        return 0;
    }
    const btCollisionObject& probe;
    uint32_t mask;
    bool triggers;
    std::vector<Collider*> found;
};

}  // namespace

namespace Physics {

Vec3 gravity() { return Impl().gravity; }

void SetGravity(Vec3 g) {
    if (!detail::Finite(g)) {
        log::Error("physics: refused a non-finite gravity");
        return;
    }
    WorldImpl& w = Impl();
    w.gravity = g;
    // Bullet holds its own copy of gravity, so both have to change together.
    w.world.setGravity(Bt(g));
    // Each body is given the new gravity and woken, since a sleeping body is not simulated and
    // would go on resting under the old one.
    for (Rigidbody* b : w.bodies) {
        w.ApplyGravity(*b);
        b->WakeUp();
    }
}

bool queriesHitTriggers() { return Impl().queriesHitTriggers; }
void SetQueriesHitTriggers(bool on) { Impl().queriesHitTriggers = on; }

void IgnoreLayerCollision(int a, int b, bool ignore) {
    WorldImpl& w = Impl();
    // Both layers are checked before the matrix is touched, so a bad number throws without leaving
    // half a change.
    CheckedLayer(a);
    CheckedLayer(b);
    const bool was = !w.LayersMeet(a, b);
    // Setting a pair to what it already is stops here and does not raise readdAll.
    if (was == ignore) return;
    if (ignore) {
        // The matrix is kept symmetric: for layers 3 and 5 this clears bit 5 of row 3 and bit 3 of
        // row 5. When both layers are the same, the two lines clear the same bit.
        w.matrix[a] &= ~(1u << b);
        w.matrix[b] &= ~(1u << a);
    } else {
        w.matrix[a] |= 1u << b;
        w.matrix[b] |= 1u << a;
    }
    w.readdAll = true;
}

bool GetIgnoreLayerCollision(int a, int b) {
    return !Impl().LayersMeet(CheckedLayer(a), CheckedLayer(b));
}

uint32_t GetLayerCollisionMask(int layer) { return Impl().matrix[CheckedLayer(layer)]; }

void SyncTransforms() { Impl().Sync(); }

bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, uint32_t mask,
             QueryTriggerInteraction q) {
    auto hits = Cast(origin, direction, maxDistance, mask, q, true);
    // On a miss the caller's hit is left as it was, so it must be read only after a true result.
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
             QueryTriggerInteraction q) {
    return !Cast(origin, direction, maxDistance, mask, q, true).empty();
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                   QueryTriggerInteraction q) {
    // The hits are copied, because the scratch lists behind the span are reused by the next ray.
    const auto hits = Cast(origin, direction, maxDistance, mask, q, false);
    return {hits.begin(), hits.end()};
}

bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit, float maxDistance,
                uint32_t mask, QueryTriggerInteraction q) {
    // A sweep has no closest-only mode, so this costs as much as SphereCastAll and then takes the
    // first of the sorted hits.
    auto hits = Sweep(origin, radius, direction, maxDistance, mask, q);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                      uint32_t mask, QueryTriggerInteraction q) {
    return Sweep(origin, radius, direction, maxDistance, mask, q);
}

std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask,
                                     QueryTriggerInteraction q) {
    WorldImpl& w = Impl();
    if (!detail::Finite(center) || !std::isfinite(radius)) {
        log::Error("physics: refused an overlap sphere with a non-finite centre or radius");
        return {};
    }
    if (radius < 0) return {};
    w.Sync();
    if ((mask & w.layersInUse) == 0) return {};
    btSphereShape sphere(std::max(radius, 1e-4f));
    // The probe lives on the stack and is never added to the world, so it cannot turn up in other
    // queries. It holds a pointer to the sphere, which must exist until contactTest is done.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(center)));
    OverlapHits cb(probe, mask, w.HitsTriggers(q));
    w.world.contactTest(&probe, cb);
    // Contacts arrive in whatever order Bullet finds them; sorting by instance id makes the result
    // repeatable.
    std::sort(cb.found.begin(), cb.found.end(),
              [](Collider* a, Collider* b) { return a->instanceId() < b->instanceId(); });
    return cb.found;
}

}  // namespace Physics

namespace LayerMask {

void SetLayerName(int layer, std::string name) {
    // Setting a name for a layer outside 0 to 31 throws, whereas asking for one gives an empty
    // string.
    Impl().layerNames[CheckedLayer(layer)] = std::move(name);
}

std::string LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Impl().layerNames[layer];
}

int NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty name, so without this check an empty search would match the
    // first of them.
    if (name.empty()) return -1;
    const auto& names = Impl().layerNames;
    // Names need not be unique; the lowest layer with the name wins.
    for (int i = 0; i < 32; ++i)
        if (names[i] == name) return i;
    return -1;
}

uint32_t GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Names for layers 0 and 3 give 1 | 8 = 9, and a repeated name changes nothing. If no name is
    // known the mask is 0, and a query with it finds nothing.
    for (std::string_view n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace LayerMask

}  // namespace engine

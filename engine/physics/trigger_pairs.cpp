#include "engine/physics/trigger_pairs.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <new>
#include <typeinfo>

namespace engine::detail {

namespace {

bool IsTrigger(const btCollisionObject* o) {
    return (o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

struct Part {
    const btConvexShape* shape;
    btTransform pose;
    int index;  // the top compound's child, -1 for a lone shape
};

void Flatten(const btCollisionShape& shape, const btTransform& pose, int index,
             std::vector<Part>& out) {
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& c = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < c.getNumChildShapes(); ++i)
            Flatten(*c.getChildShape(i), pose * c.getChildTransform(i), index < 0 ? i : index, out);
        return;
    }
    out.push_back({static_cast<const btConvexShape*>(&shape), pose, index});
}

// Whether two convex shapes overlap, margins included: their cores (the shapes without margin)
// overlap, or lie no farther apart than the margins together.
bool Overlap(const Part& x, const Part& y) {
    btGjkEpaSolver2::sResults r;
    const btVector3 guess = y.pose.getOrigin() - x.pose.getOrigin();
    if (btGjkEpaSolver2::Distance(x.shape, x.pose, y.shape, y.pose, guess, r))
        return r.distance <= x.shape->getMargin() + y.shape->getMargin();
    // Cores inside each other, or a query that did not settle between shapes whose bounds meet.
    return true;
}

}  // namespace

TriggerOverlap::TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info,
                               TriggerDispatcher& owner, const btCollisionObject* a,
                               const btCollisionObject* b)
    : btCollisionAlgorithm(info), a(a), b(b), m_owner(owner) {
    slot = owner.m_pairs.size();
    owner.m_pairs.push_back(this);
}

TriggerOverlap::~TriggerOverlap() {
    auto& list = m_owner.m_pairs;
    list[slot] = list.back();
    list[slot]->slot = slot;
    list.pop_back();
}

void TriggerOverlap::Test(const btCollisionObject& oa, const btCollisionObject& ob) {
    thread_local std::vector<Part> pa, pb;
    pa.clear();
    pb.clear();
    Flatten(*oa.getCollisionShape(), oa.getWorldTransform(), -1, pa);
    Flatten(*ob.getCollisionShape(), ob.getWorldTransform(), -1, pb);
    parts.clear();
    for (const Part& x : pa)
        for (const Part& y : pb)
            if (Overlap(x, y)) parts.emplace_back(x.index, y.index);
}

TriggerDispatcher::TriggerDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config) {
    setNearCallback(&TriggerDispatcher::NearCallback);
}

bool TriggerDispatcher::AllConvex(const btCollisionShape& shape) {
    if (shape.getShapeType() == COMPOUND_SHAPE_PROXYTYPE) {
        const auto& c = static_cast<const btCompoundShape&>(shape);
        for (int i = 0; i < c.getNumChildShapes(); ++i)
            if (!AllConvex(*c.getChildShape(i))) return false;
        return true;
    }
    return shape.isConvex();
}

void TriggerDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    auto& self = static_cast<TriggerDispatcher&>(dispatcher);
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const bool mine = (IsTrigger(o0) || IsTrigger(o1)) && AllConvex(*o0->getCollisionShape()) &&
                      AllConvex(*o1->getCollisionShape());
    // A pair can change kind (a collider made a trigger, a shape swapped): its algorithm goes.
    // Asked of every pair every step, so by exact type (the class is final), not by a cast.
    auto* held = pair.m_algorithm && typeid(*pair.m_algorithm) == typeid(TriggerOverlap)
                     ? static_cast<TriggerOverlap*>(pair.m_algorithm)
                     : nullptr;
    if (pair.m_algorithm && (held != nullptr) != mine) {
        pair.m_algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
        pair.m_algorithm = nullptr;
        held = nullptr;
    }
    if (!mine) {
        defaultNearCallback(pair, dispatcher, info);
        return;
    }
    // As with contact points, a pair left out of this step (both asleep, say) keeps what it had.
    if (!dispatcher.needsCollision(o0, o1)) return;
    if (!held) {
        btCollisionAlgorithmConstructionInfo ci(&dispatcher, -1);
        void* at = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerOverlap));
        held = new (at) TriggerOverlap(ci, self, o0, o1);
        pair.m_algorithm = held;
    }
    held->Test(*o0, *o1);
}

}  // namespace engine::detail

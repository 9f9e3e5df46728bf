// Private to the physics folder. A trigger only needs to know whether something is in it, not
// where they touch or how deep: a pair with a trigger in it, both sides made of convex parts, is
// tested by a distance query between the parts instead of keeping a manifold of contact points,
// which for a body deep inside a large trigger would also work out the penetration every step.
#pragma once

#include <btBulletCollisionCommon.h>

#include <utility>
#include <vector>

namespace engine::detail {

class TriggerDispatcher;

// Lives in the broadphase pair of a trigger and what is near it, as a pair's collision algorithm
// would, so that it goes when the pair goes.
class TriggerOverlap final : public btCollisionAlgorithm {
public:
    TriggerOverlap(const btCollisionAlgorithmConstructionInfo& info, TriggerDispatcher& owner,
                   const btCollisionObject* a, const btCollisionObject* b);
    ~TriggerOverlap() override;
    TriggerOverlap(const TriggerOverlap&) = delete;
    TriggerOverlap& operator=(const TriggerOverlap&) = delete;

    // Which parts overlap now. A compound's part is its child's index, a lone shape's -1.
    void Test(const btCollisionObject& a, const btCollisionObject& b);

    void processCollision(const btCollisionObjectWrapper*, const btCollisionObjectWrapper*,
                          const btDispatcherInfo&, btManifoldResult*) override {}
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }
    void getAllContactManifolds(btManifoldArray&) override {}

    const btCollisionObject* a;
    const btCollisionObject* b;
    std::vector<std::pair<int, int>> parts;  // overlapping parts of a and b, as of the last test
    size_t slot = 0;                         // where the dispatcher lists it

private:
    TriggerDispatcher& m_owner;
};

class TriggerDispatcher final : public btCollisionDispatcher {
public:
    explicit TriggerDispatcher(btCollisionConfiguration* config);

    // Every trigger pair that a distance query looks after, overlapping or not.
    const std::vector<TriggerOverlap*>& triggerPairs() const { return m_pairs; }

    // True when both objects have no part but a convex shape, or a compound of them.
    static bool AllConvex(const btCollisionShape& shape);

private:
    friend class TriggerOverlap;
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    std::vector<TriggerOverlap*> m_pairs;
};

}  // namespace engine::detail

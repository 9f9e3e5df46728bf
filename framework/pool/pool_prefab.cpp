/*
 * Adapts the engine's generic pool to game objects held by reference. Instances can die while
 * idle, so the hooks and Get look through Live before they touch one.
 */
#include "framework/pool/pool_prefab.h"

#include "engine/scene/world.h"

namespace DIderazodu::Pool {
namespace {

using Instance = engine::Ref<engine::GameObject>;

// Null for an empty reference and also for an object that still resolves but is already marked
// destroyed.
engine::GameObject* Live(const Instance& instance) {
    engine::GameObject* object = instance.Get();
    return object && !object->destroyed() ? object : nullptr;
}

}  // namespace

// The create hook captures this, so a PoolPrefab must stay at its address for as long as its pool
// is used.
PoolPrefab::PoolPrefab(const engine::Template& prefab)
    : m_prefab(prefab),
      m_pool({
                 .create = [this] { return Instance(&engine::Instantiate(m_prefab)); },
                 .onTake =
                     [](Instance& i) {
                         if (auto* object = Live(i)) object->SetActive(true);
                     },
                 .onRelease =
                     [](Instance& i) {
                         if (auto* object = Live(i)) object->SetActive(false);
                     },
                 .onDrop =
                     [](Instance& i) {
                         // A pool outliving its world (the process ending) has nothing to destroy.
                         if (!engine::World::HasCurrent()) return;
                         if (auto* object = Live(i)) engine::Destroy(*object);
                     },
             },
             0, kMaxIdle) {}

engine::GameObject& PoolPrefab::Get() {
    // A dead idle reference is dropped and the next one taken. Once none is left idle, the create
    // hook builds a live instance, which ends the loop.
    for (;;)
        if (auto* object = Live(m_pool.Take())) return *object;
}

void PoolPrefab::Release(engine::GameObject& instance) { m_pool.Release(Instance(&instance)); }

}  // namespace DIderazodu::Pool

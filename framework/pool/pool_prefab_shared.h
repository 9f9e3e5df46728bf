// PoolPrefabShared: one process-wide entry to pools of template instances. Each template gets
// its pool on first use, and every instance handed out is remembered with its pool, so giving
// it back needs only the instance. Receivers on an instance (IPoolCallbackReceiver) hear of
// both. Main thread only.
//
//   GameObject& spark = PoolPrefabShared::Get(assets.LoadTemplate("fx/spark"), hit, kIdentity);
//   ...
//   PoolPrefabShared::Release(&spark);
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/scene/assets.h"
#include "framework/pool/pool_prefab.h"

namespace DIderazodu::Pool {

class PoolPrefabShared {
public:
    // Forgets every pool and every instance out; the application calls it before its first
    // scene loads.
    static void Init();

    // An active instance of the template; a null template throws std::invalid_argument.
    static engine::GameObject& Get(const engine::Template* prefab);
    // Then under parent, keeping its place in the world.
    static engine::GameObject& Get(const engine::Template* prefab, engine::Transform* parent);
    // Then under parent, at this world position and rotation.
    static engine::GameObject& Get(const engine::Template* prefab, engine::Vec3 position,
                                   engine::Quat rotation, engine::Transform* parent = nullptr);
    // The instance's component of type T, or nullptr when it has none.
    template <class T>
    static T* Get(const engine::Template* prefab) {
        return Get(prefab).GetComponent<T>();
    }

    // Gives an instance back to its pool. One these pools didn't hand out, or one already given
    // back, is ignored; a null instance throws std::invalid_argument.
    static void Release(engine::GameObject* instance);

    // Leaves at least count idle instances in the template's pool; they are not handed out and
    // no receiver hears of them.
    static void Prewarm(const engine::Template* prefab, int count);

    static PoolPrefab& GetOrCreatePool(const engine::Template* prefab);
    static PoolPrefab* GetPool(const engine::Template* prefab);
    // Lets go of the pool's idle instances; the pool stays, and so do the records of instances
    // that are out.
    static void ClearPool(const engine::Template* prefab);

private:
    // Keyed by identity: a template by its address, an instance by its run-unique id.
    static inline std::map<const engine::Template*, std::unique_ptr<PoolPrefab>> s_poolByPrefab;
    static inline std::map<uint64_t, PoolPrefab*> s_poolByInstance;
};

}  // namespace DIderazodu::Pool

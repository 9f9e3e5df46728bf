// PoolPrefab: the engine's generic pool over instances of one template. A new instance is
// built with no parent; handing one out activates it and taking it back deactivates it. Up to
// 10,000 wait idle; an instance the pool lets go of (beyond that, or when it is cleared) is
// destroyed, since nothing could reach it again.
#pragma once

#include <cstddef>

#include "engine/core/pool.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"

namespace DIderazodu::Pool {

class PoolPrefab {
public:
    static constexpr size_t kMaxIdle = 10000;

    // The template must outlive the pool, as the catalogue's templates do.
    explicit PoolPrefab(const engine::Template& prefab);

    // An active instance: an idle one that still exists (those destroyed with their scene are
    // passed over), or a new one.
    engine::GameObject& Get();
    void Release(engine::GameObject& instance);
    // Lets go of every idle instance.
    void Clear() { m_pool.Clear(); }

    const engine::Template& prefab() const { return m_prefab; }
    size_t idleCount() const { return m_pool.IdleCount(); }

private:
    const engine::Template& m_prefab;
    engine::Pool<engine::Ref<engine::GameObject>> m_pool;
};

}  // namespace DIderazodu::Pool

/*
 * Routes gets and releases to one PoolPrefab per template through two static maps. Get records the
 * instance's id with its pool and then tells the receivers; Release looks that record up, removes
 * it, returns the instance and tells them again. Prewarm works on the pool directly, so it leaves
 * no records and sends no notices.
 */
#include "framework/pool/pool_prefab_shared.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/pool/pool_callbacks.h"

namespace DIderazodu::Pool {
namespace {

void Require(const void* argument, const char* operation, const char* parameter) {
    if (!argument)
        throw std::invalid_argument(std::string("PoolPrefabShared::") + operation + ": '" +
                                    parameter + "' must not be null");
}

}  // namespace

void PoolPrefabShared::Init() {
    // These records hold raw pointers to the pools, so they go before the pools that the next line
    // destroys.
    s_poolByInstance.clear();
    s_poolByPrefab.clear();
}

PoolPrefab& PoolPrefabShared::GetOrCreatePool(const engine::Template* prefab) {
    Require(prefab, "GetOrCreatePool", "prefab");
    // The lookup inserts an empty slot for a new template, which the next line fills.
    auto& pool = s_poolByPrefab[prefab];
    if (!pool) pool = std::make_unique<PoolPrefab>(*prefab);
    return *pool;
}

PoolPrefab* PoolPrefabShared::GetPool(const engine::Template* prefab) {
    auto it = s_poolByPrefab.find(prefab);
    return it == s_poolByPrefab.end() ? nullptr : it->second.get();
}

engine::GameObject& PoolPrefabShared::Get(const engine::Template* prefab) {
    Require(prefab, "Get", "prefab");
    PoolPrefab& pool = GetOrCreatePool(prefab);
    engine::GameObject& instance = pool.Get();
    // Recorded before the receivers run, so one that releases the instance from OnGet finds its
    // record.
    s_poolByInstance[instance.instanceId()] = &pool;
    PoolCallbackHelper::InvokeOnGet(instance);
    return instance;
}

engine::GameObject& PoolPrefabShared::Get(const engine::Template* prefab,
                                          engine::Transform* parent) {
    engine::GameObject& instance = Get(prefab);
    // The receivers have already had OnGet by now, so they ran before the instance was under this
    // parent.
    instance.transform().SetParent(parent, true);
    return instance;
}

engine::GameObject& PoolPrefabShared::Get(const engine::Template* prefab, engine::Vec3 position,
                                          engine::Quat rotation, engine::Transform* parent) {
    engine::GameObject& instance = Get(prefab);
    engine::Transform& t = instance.transform();
    t.SetParent(parent, true);
    // These are world values set after the parent, so they hold whatever the parent's own
    // transform is.
    t.SetPosition(position);
    t.SetRotation(rotation);
    return instance;
}

void PoolPrefabShared::Release(engine::GameObject* instance) {
    Require(instance, "Release", "instance");
    auto it = s_poolByInstance.find(instance->instanceId());
    if (it == s_poolByInstance.end()) return;
    PoolPrefab& pool = *it->second;
    // The record goes first, so that a receiver giving the instance back again, or one that
    // throws, can't put it in the pool twice.
    s_poolByInstance.erase(it);
    pool.Release(*instance);
    PoolCallbackHelper::InvokeOnRelease(*instance);
}

void PoolPrefabShared::Prewarm(const engine::Template* prefab, int count) {
    Require(prefab, "Prewarm", "prefab");
    PoolPrefab& pool = GetOrCreatePool(prefab);
    if (count <= 0) return;
    std::vector<engine::GameObject*> taken;
    taken.reserve(static_cast<size_t>(count));
    // All are taken before any goes back, since returning each at once could hand out the same one
    // again. With 3 idle and a count of 5, the 3 are reused and 2 are built.
    for (int i = 0; i < count; ++i) taken.push_back(&pool.Get());
    for (engine::GameObject* instance : taken) pool.Release(*instance);
}

void PoolPrefabShared::ClearPool(const engine::Template* prefab) {
    // Uses GetPool so that clearing a template without a pool doesn't create one.
    if (PoolPrefab* pool = GetPool(prefab)) pool->Clear();
}

}  // namespace DIderazodu::Pool

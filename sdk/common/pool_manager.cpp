#include "sdk/common/pool_manager.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace TavrinCommon {

void PoolManager::OnCreate() {
    world().DontDestroyOnLoad(gameObject());
    INSTANCE = this;
}

void PoolManager::Start() {
    for (const PoolGroup& group : listPoolGroup)
        for (const PoolObject& object : group.listPoolObject)
            if (object.ob)
                for (int i = 0; i < object.amount; ++i)
                    MakeNewObject(group.id, object.id, *object.ob);
}

engine::GameObject& PoolManager::MakeNewObject(int groupId, int id, const engine::Template& ob) {
    engine::GameObject& copy =
        engine::Instantiate(ob, kParked, engine::Quat(1, 0, 0, 0), &transform());
    allListObject[groupId][id].emplace_back(&copy);
    copy.SetActive(false);
    return copy;
}

engine::GameObject* PoolManager::Activate(int groupId, int id) {
    auto group = allListObject.find(groupId);
    if (group == allListObject.end()) return nullptr;
    auto list = group->second.find(id);
    if (list == group->second.end()) return nullptr;
    auto& idle = list->second;
    std::erase_if(idle, [](const auto& r) { return !r.Get(); });  // copies destroyed elsewhere
    for (auto it = idle.begin(); it != idle.end(); ++it) {
        engine::GameObject* o = it->Get();
        if (o->activeSelf()) continue;
        o->SetActive(true);
        idle.erase(it);
        allListObjectActivate[groupId][id].emplace_back(o);
        return o;
    }
    for (const PoolGroup& g : listPoolGroup) {
        if (g.id != groupId) continue;
        for (const PoolObject& p : g.listPoolObject) {
            if (p.id != id || !p.ob) continue;
            engine::GameObject& made = MakeNewObject(groupId, id, *p.ob);
            made.SetActive(true);
            idle.pop_back();
            allListObjectActivate[groupId][id].emplace_back(&made);
            return &made;
        }
        break;
    }
    return nullptr;
}

void PoolManager::Deactivate(int groupId, int id, engine::GameObject& ob) {
    auto group = allListObjectActivate.find(groupId);
    if (group == allListObjectActivate.end()) return;
    auto list = group->second.find(id);
    if (list == group->second.end()) return;
    ob.SetActive(false);
    std::erase_if(list->second, [&](const auto& r) { return r.Get() == &ob; });
    allListObject[groupId][id].emplace_back(&ob);
}

size_t PoolManager::idleCount(int groupId, int id) const {
    auto group = allListObject.find(groupId);
    if (group == allListObject.end()) return 0;
    auto list = group->second.find(id);
    return list == group->second.end() ? 0 : list->second.size();
}

}  // namespace TavrinCommon

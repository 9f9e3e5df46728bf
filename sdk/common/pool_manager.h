// The common layer's pool: copies of object templates in numbered groups, made up front, handed
// out hidden-first and taken back. The pool lives across scene loads and its copies are its
// children.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace TavrinCommon {

struct PoolObject {
    int id = 0;
    const engine::Template* ob = nullptr;
    int amount = 0;  // copies made when the pool starts
};

struct PoolGroup {
    std::string name;
    int id = 0;
    std::vector<PoolObject> listPoolObject;
};

class PoolManager final : public engine::Component {
public:
    static inline engine::Ref<PoolManager> INSTANCE;
    static constexpr engine::Vec3 kParked{1000, 1000, 1000};

    std::vector<PoolGroup> listPoolGroup;

    // A hidden copy shown, or a new one; none for a group or object the pool does not know.
    engine::GameObject* Activate(int groupId, int id);
    void Deactivate(int groupId, int id, engine::GameObject& ob);
    engine::GameObject& MakeNewObject(int groupId, int id, const engine::Template& ob);
    size_t idleCount(int groupId, int id) const;

    void OnCreate() override;
    void Start() override;

private:
    using Lists = std::map<int, std::map<int, std::vector<engine::Ref<engine::GameObject>>>>;
    Lists allListObject, allListObjectActivate;
};

}  // namespace TavrinCommon

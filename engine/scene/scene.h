// A loaded scene: a named set of root objects. The world keeps the scenes; a scene's objects
// die with it unless they were moved to the scene that survives loads.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// What a notice tells about a scene; stays readable after the scene is gone.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
    uint64_t id = 0;  // unique over the run; 0 is no scene
    bool valid() const { return id != 0; }
    friend bool operator==(const SceneInfo& a, const SceneInfo& b) { return a.id == b.id; }
};

class Scene final : public Object {
public:
    const std::string& name() const { return m_info.name; }
    int buildIndex() const { return m_info.buildIndex; }
    const SceneInfo& info() const { return m_info; }
    // Loaded once its activation has happened; a scene still held back is not loaded.
    bool isLoaded() const { return m_loaded; }
    const std::vector<Transform*>& roots() const { return m_roots; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    friend class SceneManager;
    explicit Scene(SceneInfo info) : m_info(std::move(info)) {}

    SceneInfo m_info;
    bool m_loaded = false;
    bool m_persistent = false;
    std::vector<Transform*> m_roots;
    std::vector<Ref<Component>> m_heldWake;  // components waiting for the scene's activation
};

}  // namespace engine

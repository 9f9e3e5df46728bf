// The world owns every scene object and drives their lifecycles: waking, enabling, starting,
// per-frame calls, disabling and destruction at the end of the frame. An exception thrown by a
// callback is caught here, logged with the component's name, and the frame goes on.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/signal.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running engine; game code reaches it through the free functions below.
    static World& Current();
    static bool HasCurrent();

    // A new root object in the active scene (or under parent, in its scene).
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    GameObject& CreateObjectIn(Scene& scene, std::string name);

    // Destroyed at the end of this frame, or after delay seconds of game time. Repeatable.
    void Destroy(GameObject& object, float delay = 0);
    void Destroy(Component& component, float delay = 0);
    // Now: callbacks run and every Ref to it reads empty at once; its memory goes at the end of
    // the frame, so code still on the stack may finish.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    // Keeps a root object (and its tree) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    Scene& activeScene() const { return *m_active; }
    bool SetActiveScene(Scene& scene);
    Scene& persistentScene() const { return *m_persistent; }
    std::vector<Scene*> loadedScenes() const;
    Scene* FindScene(std::string_view name) const;

    // Every component of type T on active objects of the loaded scenes, in hierarchy order.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    GameObject* Find(std::string_view name) const;  // first active object of that name
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;

    // Inside a build, added components wait and wake together when the outermost build ends,
    // so a tree is whole and wired before any of its parts runs.
    // A tree is being built: what is made now wakes only once the outermost build is whole.
    bool building() const { return m_buildDepth > 0; }

    class BuildScope {
    public:
        // With holdInto, the woken components are handed over instead of woken: a scene that
        // loads with its activation held wakes them when it activates.
        explicit BuildScope(World& world, std::vector<Ref<Component>>* holdInto = nullptr);
        ~BuildScope() noexcept(false);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        World& m_world;
        std::vector<Ref<Component>>* m_holdInto;
    };

    // Frame passes, called by the frame loop.
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame(float deltaTime);  // delayed destruction, the destruction queue, compaction

    void BroadcastPause(bool paused);
    void BroadcastFocus(bool focused);
    void BroadcastQuit();

    // Runs a callback, catching and logging what it throws.
    template <class F>
    void Call(Component& c, const char* what, F&& f);

    Signal<Component&> componentDeactivated;  // its object left the active hierarchy
    Signal<Component&> componentDestroyed;

    size_t objectCount() const { return m_objects.size(); }

private:
    friend class Component;
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;

    Scene& NewScene(std::string name, int buildIndex);
    void AttachComponent(GameObject& o, Component& c);
    void Wake(Component& c);
    void NotifyEnabled(Component& c);
    void NotifyDisabled(Component& c, bool deactivated);
    void ActivateTree(GameObject& o);
    void DeactivateTree(GameObject& o);
    void DestroyTree(GameObject& o);
    void FreeTree(GameObject& o);
    void RemoveComponentNow(Component& c);
    void ListAdd(std::vector<Component*>& list, int& index, Component* c);
    void ListRemove(std::vector<Component*>& list, int& index);
    void DestroyScene(Scene& scene);
    template <class F>
    void ForEachLoaded(bool includeInactive, F&& visit) const;
    template <class F>
    void Broadcast(bool includeInactive, const char* what, F&& call);
    void WakeHeld(Scene& scene);

    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    Scene* m_active = nullptr;
    Scene* m_persistent = nullptr;
    uint64_t m_nextSceneId = 1;

    std::vector<Component*> m_update, m_late, m_fixed;
    bool m_listsHoley = false;
    std::vector<Ref<Component>> m_startQueue;
    std::vector<Ref<Component>>* m_wakeHold = nullptr;  // &m_buildWake while a build runs
    std::vector<Ref<Component>> m_buildWake;
    std::vector<Ref<Component>>* m_buildHoldInto = nullptr;
    int m_buildDepth = 0;

    struct Delayed {
        Ref<Object> target;
        float remaining;
    };
    std::vector<Delayed> m_delayed;
    std::vector<Ref<GameObject>> m_destroyObjects;
    std::vector<Ref<Component>> m_destroyComponents;
    std::vector<std::unique_ptr<Object>> m_graveyard;
};

// Shorthands on the current world, for game code.
inline void Destroy(GameObject& o, float delay = 0) { o.world().Destroy(o, delay); }
inline void Destroy(Component& c, float delay = 0) { c.world().Destroy(c, delay); }
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return World::Current().FindObjectsOfType<T>(includeInactive);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return World::Current().FindObjectOfType<T>(includeInactive);
}

template <class F>
void World::Call(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        log::Error("{} in {}: {}", what, c.Describe(), e.what());
    } catch (...) {
        log::Error("{} in {}: unknown exception", what, c.Describe());
    }
}

template <class F>
void World::ForEachLoaded(bool includeInactive, F&& visit) const {
    // The persistent scene counts as loaded and comes after the others.
    auto walk = [&](auto&& self, Transform* t) -> void {
        GameObject& g = t->gameObject();
        if (g.m_destroying) return;
        if (!includeInactive && !g.m_activeInHierarchy) return;
        visit(g);
        for (Transform* c : t->children()) self(self, c);
    };
    for (const auto& s : m_scenes)
        if (s->m_loaded && !s->m_persistent)
            for (Transform* r : s->m_roots) walk(walk, r);
    for (Transform* r : m_persistent->m_roots) walk(walk, r);
}

template <class T>
std::vector<T*> World::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    ForEachLoaded(includeInactive, [&](GameObject& g) {
        for (const auto& c : g.m_components)
            if (!c->m_destroyed)
                if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
    });
    return out;
}

template <class T>
T* World::FindObjectOfType(bool includeInactive) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine

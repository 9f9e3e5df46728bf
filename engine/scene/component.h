// The base of every behaviour that sits on a scene object. The world calls its callbacks; a
// component that doesn't override Update, LateUpdate or FixedUpdate is never visited for them.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class GameObject;
class Transform;
class World;

namespace detail {
// One address for each component type in the whole program: an exact type test that costs a
// comparison, where a cast compares type names along the hierarchy.
template <class T>
inline constexpr char kComponentType = 0;
}  // namespace detail

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *m_gameObject; }
    Transform& transform() const;
    World& world() const;

    // The component's own switch; it runs only while this and its object's hierarchy are on.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return m_enabledNotified; }
    bool started() const { return m_started; }
    // The concrete type, as detail::kComponentType's address.
    const void* exactType() const { return m_exactType; }

    // "Game::Character on 'Player'", for log lines.
    std::string Describe() const;

    // Callbacks, in the order a component meets them. Public so that the world can tell at
    // compile time which ones a type overrides.
    virtual void OnCreate() {}  // once, when it first wakes (its object active)
    virtual void OnEnable() {}  // each time it becomes active and enabled
    virtual void Start() {}     // once, before its first update, after the code that made it
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // once, if it woke
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* m_gameObject = nullptr;
    const void* m_exactType = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_enabledNotified = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_destroyed = false;
    bool m_pendingDestroy = false;
    // Which per-frame callbacks the concrete type overrides, and where it sits in those lists.
    bool m_hasUpdate = false, m_hasLate = false, m_hasFixed = false;
    int m_updateIndex = -1, m_lateIndex = -1, m_fixedIndex = -1;
};

// The component as a T, or null: a final T is matched by its exact type, any other by a cast.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_final_v<T>)
        return c->exactType() == &detail::kComponentType<T> ? static_cast<T*>(c) : nullptr;
    else
        return dynamic_cast<T*>(c);
}

}  // namespace engine

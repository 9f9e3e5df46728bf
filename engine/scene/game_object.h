// A scene object: a name, a tag, a layer, an active switch, a transform and its components.
// The world owns it; everyone else holds a Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
struct Template;
namespace detail {
GameObject& BuildTemplate(const Template& t, Transform* parent, const Vec3* position,
                          const Quat* rotation);
}

// Components live in one list, and the typed lookups scan it in order, passing over those marked
// destroyed. The constructor is private, so only the friends below can make an object.
class GameObject final : public Object {
public:
    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    // Compares through a view, so testing against a literal builds no string.
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    int layer() const { return m_layer; }
    void SetLayer(int layer);  // 0 to 31; throws outside
    // How many times any object's layer has changed.
    static uint64_t layerChanges();

    // The object's own switch alone; activeInHierarchy is the kept result that the lookups below
    // test.
    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& transform() const { return *m_transform; }
    Scene& scene() const { return *m_scene; }
    World& world() const { return *m_world; }
    // The template this object was built from, if it is the root of one.
    const Template* sourceTemplate() const { return m_template; }
    // Reads m_destroying only; m_pendingDestroy by itself doesn't make this true.
    bool destroyed() const { return m_destroying; }

    // Adds a component and, unless a build is in progress, wakes it at once.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    // Appends to out without clearing it, which lets the hierarchy lookups gather several objects
    // into one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> v;
        GetComponents(v);
        return v;
    }
    // This object first, then its children depth first, in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then each parent up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    // A view of the live list, including components marked destroyed. Adding a component may
    // reallocate the list and leave the span dangling, so don't add while iterating over it.
    std::span<const std::unique_ptr<Component>> components() const { return m_components; }

private:
    friend class World;
    friend class Transform;
    friend class Scene;
    friend GameObject& detail::BuildTemplate(const Template&, Transform*, const Vec3*, const Quat*);
    GameObject(World& world, Scene& scene, std::string name);

    // Takes ownership of the component. The type's address and the three flags are worked out in
    // AddComponent, the last place where the concrete type is known at compile time.
    void Attach(std::unique_ptr<Component> c, const void* exactType, bool hasUpdate, bool hasLate,
                bool hasFixed);
    void MoveToScene(Scene& scene);
    void UpdateActiveInHierarchy();
    template <class T, class F>
    static void VisitChildren(const GameObject& o, bool includeInactive, F&& visit);

    World* m_world;
    Scene* m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroying = false;
    bool m_pendingDestroy = false;
    bool m_dontDestroyOnLoad = false;
    const Template* m_template = nullptr;
    Transform* m_transform = nullptr;
    std::vector<std::unique_ptr<Component>> m_components;
    size_t m_worldIndex = 0;
};

// Which per-frame callbacks a component type overrides: a type that doesn't declare Update finds
// Component's own, whose member pointer has the base's type.
template <class T>
inline constexpr bool kOverridesUpdate =
    !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
// An override in a class between T and Component counts too: &T::LateUpdate then has that class's
// member pointer type. T's callback must be accessible and not overloaded, or taking its address
// doesn't compile.
template <class T>
inline constexpr bool kOverridesLateUpdate =
    !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
template <class T>
inline constexpr bool kOverridesFixedUpdate =
    !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)>;

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
    static_assert(!std::is_same_v<T, Transform>, "every object already has its transform");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    // Taken before the move, which leaves owned null. The component sits on the heap, so growth of
    // the list doesn't move it and the reference holds for as long as the component lives.
    T& c = *owned;
    // The address recorded is that of T as named here, and ComponentAs compares it when asked for
    // a final type.
    Attach(std::move(owned), &detail::kComponentType<T>, kOverridesUpdate<T>,
           kOverridesLateUpdate<T>, kOverridesFixedUpdate<T>);
    return c;
}

template <class T>
T* GameObject::GetComponent() const {
    // The first match in list order wins. A T that isn't final also matches components derived
    // from it, since ComponentAs then uses a cast.
    for (const auto& c : m_components)
        if (!c->m_destroyed)
            if (T* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : m_components)
        if (!c->m_destroyed)
            if (T* t = ComponentAs<T>(c.get())) out.push_back(t);
}

template <class T, class F>
void GameObject::VisitChildren(const GameObject& o, bool includeInactive, F&& visit) {
    // An inactive object cuts off its whole subtree, the starting object included, so a search
    // from an inactive object finds nothing unless includeInactive is set.
    if (!includeInactive && !o.m_activeInHierarchy) return;
    // False from the visitor stops the descent below this object only; the caller's loop still
    // goes on to its siblings.
    if (!visit(o)) return;
    for (Transform* c : o.m_transform->children())
        VisitChildren<T>(c->gameObject(), includeInactive, visit);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitChildren<T>(*this, includeInactive, [&](const GameObject& g) {
        // Siblings are still visited after a match, so the test keeps a later one from replacing
        // the first. Returning false keeps those visits from going deeper.
        if (!found) found = g.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitChildren<T>(*this, includeInactive, [&](const GameObject& g) {
        g.GetComponents(out);
        return true;
    });
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        // An inactive object is passed over but the climb goes on: from a switched-off child of an
        // active parent, the parent's component is still found.
        if (!includeInactive && !g.m_activeInHierarchy) continue;
        if (T* c = g.GetComponent<T>()) return c;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    // Climbing from this object gives the nearest object's components first and the root's last.
    for (const Transform* t = m_transform; t; t = t->parent()) {
        const GameObject& g = t->gameObject();
        if (includeInactive || g.m_activeInHierarchy) g.GetComponents(out);
    }
    return out;
}

}  // namespace engine

// Helpers on scene objects: copies (of an object, or of a component's object, yielding the
// copy's component), removing a component, the children, layers, and the world box around what
// an object shows.
#pragma once

#include <type_traits>

#include "engine/render/bounds.h"
#include "engine/scene/assets.h"
#include "engine/scene/world.h"

namespace DIderazodu {

struct ExtensionsGameObject {
    using GameObject = engine::GameObject;
    using Transform = engine::Transform;

    // A copy of obj (an object made from a template; see engine::Instantiate) under parent, at
    // obj's world placement.
    template <class T>
    static T& Create(const T& obj, Transform* parent = nullptr) {
        GameObject& copy = engine::Instantiate(ObjectOf(obj), parent);
        return Yield<T>(copy);
    }
    // Under parent, keeping obj's world placement or else its local one.
    template <class T>
    static T& Create(const T& obj, Transform* parent, bool worldPositionStays) {
        T& made = Create(obj, parent);
        if (!worldPositionStays) {
            const Transform& from = ObjectOf(obj).transform();
            Transform& to = ObjectOf(made).transform();
            to.SetLocalPose(from.localPosition(), from.localRotation());
            to.SetLocalScale(from.localScale());
        }
        return made;
    }
    template <class T>
    static T& Create(const T& obj, engine::Vec3 position, engine::Quat rotation,
                     Transform* parent = nullptr) {
        T& made = Create(obj, parent);
        ObjectOf(made).transform().SetPositionAndRotation(position, rotation);
        return made;
    }

    // Destroys obj's component of type T at the end of the frame, if it has one.
    template <class T>
    static void RemoveComponent(GameObject& gameObject) {
        if (T* c = gameObject.GetComponent<T>()) engine::Destroy(*c);
    }

    static void DestroyChildren(GameObject& gameObject);
    static void DestroyChildrenImmediate(GameObject& gameObject);
    static void SetActiveChildren(GameObject& gameObject, bool isActive);
    // The object and every active descendant.
    static void SetLayerRecursively(GameObject& gameObject, int layerNumber);
    // The world box around the object's renderers and those of its active descendants; the
    // zero box at the origin when there are none.
    static engine::Bounds GetRendererBounds(const GameObject& go);

private:
    template <class T>
    static const GameObject& ObjectOf(const T& obj) {
        if constexpr (std::is_same_v<T, GameObject>)
            return obj;
        else
            return obj.gameObject();
    }
    template <class T>
    static GameObject& ObjectOf(T& obj) {
        if constexpr (std::is_same_v<T, GameObject>)
            return obj;
        else
            return obj.gameObject();
    }
    template <class T>
    static T& Yield(GameObject& copy) {
        if constexpr (std::is_same_v<T, GameObject>)
            return copy;
        else
            return *copy.GetComponent<T>();
    }
};

}  // namespace DIderazodu

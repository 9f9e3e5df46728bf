// The fluent builder that content uses to describe a set: one call a property, children nested.
//
//   Build(parent, "Lamp").At({0, 3, 0}).Tag("Prop").With<Blinker>([](Blinker& b) {
//       b._litTime = 0.4f;
//   });
#pragma once

#include <string>
#include <utility>

#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace engine {

class ObjectBuilder {
public:
    explicit ObjectBuilder(GameObject& object) : m_object(&object) {}

    ObjectBuilder& At(Vec3 localPosition) {
        m_object->transform().SetLocalPosition(localPosition);
        return *this;
    }
    ObjectBuilder& Rotated(Vec3 localEulerDegrees) {
        m_object->transform().SetLocalEulerAngles(localEulerDegrees);
        return *this;
    }
    ObjectBuilder& Rotated(Quat localRotation) {
        m_object->transform().SetLocalRotation(localRotation);
        return *this;
    }
    ObjectBuilder& Scaled(Vec3 localScale) {
        m_object->transform().SetLocalScale(localScale);
        return *this;
    }
    ObjectBuilder& Scaled(float uniform) { return Scaled(Vec3{uniform}); }
    ObjectBuilder& Tag(std::string tag) {
        m_object->SetTag(std::move(tag));
        return *this;
    }
    ObjectBuilder& Layer(int layer) {
        m_object->SetLayer(layer);
        return *this;
    }
    ObjectBuilder& Active(bool active) {
        m_object->SetActive(active);
        return *this;
    }

    // Adds a component and fills its authored fields.
    template <class T, class F>
    ObjectBuilder& With(F&& fill) {
        std::forward<F>(fill)(m_object->AddComponent<T>());
        return *this;
    }
    template <class T>
    ObjectBuilder& With() {
        m_object->AddComponent<T>();
        return *this;
    }
    // Adds a component and hands it back, for wiring it to others.
    template <class T>
    T& Add() {
        return m_object->AddComponent<T>();
    }

    ObjectBuilder Child(std::string name) {
        return ObjectBuilder(
            m_object->world().CreateObject(std::move(name), &m_object->transform()));
    }
    template <class F>
    ObjectBuilder& Child(std::string name, F&& fill) {
        ObjectBuilder child = Child(std::move(name));
        std::forward<F>(fill)(child);
        return *this;
    }
    // Builds a template as a child.
    ObjectBuilder Instance(const Template& t) {
        return ObjectBuilder(Instantiate(t, &m_object->transform()));
    }

    GameObject& object() const { return *m_object; }
    Transform& transform() const { return m_object->transform(); }
    operator GameObject&() const { return *m_object; }

private:
    GameObject* m_object;
};

// A new object in the active scene, or under parent.
inline ObjectBuilder Build(std::string name, Transform* parent = nullptr) {
    return ObjectBuilder(World::Current().CreateObject(std::move(name), parent));
}
inline ObjectBuilder Build(GameObject& existing) { return ObjectBuilder(existing); }

}  // namespace engine

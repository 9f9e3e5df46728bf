// Component singletons of the common layer. Singleton<T> is the live T of the scenes, or one made
// on first use that survives scene loads; once one is destroyed, T has none for the rest of the
// process. BaseInstance<T> is the last T created, or a plain one made on first use that dies with
// its scene. SingletonPrefab<T> is the T on the object named like T, made from T's template (when
// T names one) under the popup canvas. All of it runs on the main thread.
#pragma once

#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "sdk/common/event_manager.h"

namespace TavrinCommon {

// The type's name without its namespaces.
template <class T>
std::string ShortTypeName() {
    std::string_view full = engine::TypeName<T>();
    const size_t cut = full.rfind("::");
    return std::string(cut == std::string_view::npos ? full : full.substr(cut + 2));
}

template <class T>
class Singleton : public engine::Component {
public:
    static inline bool applicationIsQuitting = false;

    static T* Instance() {
        if (applicationIsQuitting) return nullptr;
        if (!s_instance.Get()) {
            auto all = engine::World::Current().FindObjectsOfType<T>();
            if (!all.empty()) s_instance = all[0];
            if (all.size() >= 2) return s_instance.Get();  // the first, and nothing made
        }
        if (!s_instance.Get()) {
            auto& world = engine::World::Current();
            engine::GameObject& object =
                world.CreateObject("(Singleton) " + std::string(engine::TypeName<T>()));
            T& made = object.AddComponent<T>();
            world.DontDestroyOnLoad(object);
            s_instance = &made;
            made.Init();
        }
        return s_instance.Get();
    }

    virtual void Init() = 0;
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline engine::Ref<T> s_instance;
};

template <class T, class Base = engine::Component>
class BaseInstance : public Base {
public:
    static T& INSTANCE() {
        if (!s_instance.Get()) {
            engine::GameObject& object = engine::World::Current().CreateObject(ShortTypeName<T>());
            s_instance = &object.AddComponent<T>();
        }
        return *s_instance.Get();
    }
    void OnCreate() override {
        Base::OnCreate();
        s_instance = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> s_instance;
};

// T may declare `static constexpr const char* kPrefab` (the path of its template; empty for
// T's short name) and `static constexpr int kSiblingIndex`.
template <class T>
class SingletonPrefab : public EventMonoBehaviour {
public:
    static T& INSTANCE() {
        if (T* held = s_instance.Get()) return *held;
        const std::string name = ShortTypeName<T>();
        auto& world = engine::World::Current();
        engine::GameObject* object = FindActive(world, name);
        if (!object) {
            if constexpr (requires { T::kPrefab; }) object = Copy(world, name);
            if (!object) object = &world.CreateObject(name);
            world.DontDestroyOnLoad(*object);
            object->SetName(name);
        }
        T* t = object->GetComponent<T>();
        s_instance = t ? t : &object->AddComponent<T>();
        return *s_instance.Get();
    }
    static bool IsAwake() { return s_instance.Get() != nullptr; }
    void Load(engine::GameObject* parentObj) { SetParent(parentObj); }
    void SetParent(engine::GameObject* parentGO) {
        if (parentGO) this->transform().SetParent(&parentGO->transform());
    }
    virtual void Reset() {}

private:
    static engine::GameObject* FindActive(engine::World& world, const std::string& name) {
        for (engine::Transform* t : world.FindObjectsOfType<engine::Transform>())
            if (t->gameObject().name() == name && t->gameObject().activeInHierarchy())
                return &t->gameObject();
        return nullptr;
    }
    static engine::GameObject* Copy(engine::World& world, const std::string& name) {
        try {
            const std::string path = std::string(T::kPrefab).empty() ? name : T::kPrefab;
            const engine::Template* t = engine::Assets::Current().LoadTemplate(path);
            if (!t) throw std::runtime_error("no template " + path);
            engine::GameObject& copy = engine::Instantiate(*t);
            engine::GameObject* canvas = FindActive(world, "PopupCanvas");
            if (!canvas) canvas = FindActive(world, "Canvas");
            if (canvas) {
                copy.transform().SetParent(&canvas->transform());
                copy.transform().SetLocalScale(engine::Vec3(1));
                copy.transform().SetLocalPosition(engine::Vec3(0));
                int index = 0;
                if constexpr (requires { T::kSiblingIndex; }) index = T::kSiblingIndex;
                copy.transform().SetSiblingIndex(index);
            }
            return &copy;
        } catch (const std::exception& e) {
            engine::log::Error("{}: the popup's template could not be made ({})", name, e.what());
            return nullptr;
        }
    }
    static inline engine::Ref<T> s_instance;
};

}  // namespace TavrinCommon

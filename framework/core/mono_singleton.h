// MonoSingleton<T>: one live component of type T, found in the loaded scenes or made on a new
// object named after T, and by default kept across scene loads. Instance yields nothing once
// the application quits or after the registered instance was destroyed, until a new one
// registers.
#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/frame_loop.h"
#include "framework/core/mono_base.h"

namespace DIderazodu {

template <class T>
class MonoSingleton : public MonoBase {
public:
    static T* Instance() {
        if (s_applicationIsQuitting || s_isDestroyed) return nullptr;
        // Once the application quits, no singleton type finds or makes one, also a type that
        // never had an instance to be told.
        if (engine::Engine::HasCurrent() && engine::Engine::Current().quitting()) return nullptr;
        if (!s_instance && engine::World::HasCurrent())
            s_instance = engine::World::Current().FindObjectOfType<T>();
        if (!s_instance) Instantiate();
        return s_instance.Get();
    }
    static bool HasInstance() { return static_cast<bool>(s_instance); }
    static bool IsDestroyed() { return s_isDestroyed; }
    static void Instantiate() {
        if (HasInstance() || !engine::World::HasCurrent()) return;
        engine::World& world = engine::World::Current();
        engine::GameObject& object = world.CreateObject(engine::DottedName(engine::TypeName<T>()));
        T& created = object.AddComponent<T>();
        if (!s_instance && !s_isDestroyed) s_instance = &created;  // when a build holds its waking
    }

    // True in the base: the instance survives scene loads.
    virtual bool _dontDestroyOnLoad() const { return true; }

    // The creation, destruction and quit handlers; subclasses call the base first.
    void OnCreate() override {
        T* self = static_cast<T*>(this);
        if (!s_instance || s_instance.Get() == self) {
            s_isDestroyed = false;
            s_instance = self;
            if (_dontDestroyOnLoad()) world().DontDestroyOnLoad(gameObject());
        } else {
            engine::Destroy(gameObject());
        }
    }
    void OnDestroy() override {
        if (s_instance.Get() == static_cast<T*>(this)) {
            s_instance.Reset();
            s_isDestroyed = true;
        }
    }
    void OnQuit() override {
        s_instance.Reset();
        s_isDestroyed = true;
        s_applicationIsQuitting = true;
    }

private:
    static inline engine::Ref<T> s_instance;
    static inline bool s_applicationIsQuitting = false;
    static inline bool s_isDestroyed = false;
};

}  // namespace DIderazodu

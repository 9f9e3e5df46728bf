/*
 * Subscribes a component's three tick methods to the hub's events on enabling and takes them off
 * on disabling. The hub raises those events from its own engine callbacks and also passes on scene
 * changes and quitting. Add and Remove bind the same method and object, which is how a removal
 * names its entry.
 */
#include "framework/core/mono_callback.h"

#include "engine/scene/scene_manager.h"

namespace DIderazodu {

void MonoBase::OnEnable() {
    MonoCallback* hub = MonoCallback::Instance();
    if (!hub) return;
    hub->EventUpdate.Add(Delegate<>::Bind<&MonoBase::CallTick>(this));
    hub->EventLateUpdate.Add(Delegate<>::Bind<&MonoBase::CallLateTick>(this));
    hub->EventFixedUpdate.Add(Delegate<>::Bind<&MonoBase::CallFixedTick>(this));
}

void MonoBase::OnDisable() {
    // During shutdown the hub may be gone; never make a new one for a removal.
    if (MonoCallback::IsDestroyed()) return;
    MonoCallback* hub = MonoCallback::Instance();
    if (!hub) return;
    hub->EventUpdate.Remove(Delegate<>::Bind<&MonoBase::CallTick>(this));
    hub->EventLateUpdate.Remove(Delegate<>::Bind<&MonoBase::CallLateTick>(this));
    hub->EventFixedUpdate.Remove(Delegate<>::Bind<&MonoBase::CallFixedTick>(this));
}

void MonoCallback::OnCreate() {
    MonoSingleton::OnCreate();
    m_sceneChanged = engine::SceneManager::Current().activeSceneChanged.Connect(
        this, [this](const engine::SceneInfo& from, const engine::SceneInfo& to) {
            EventActiveSceneChanged.Raise(from, to);
        });
}

void MonoCallback::OnDestroy() {
    MonoSingleton::OnDestroy();
    engine::SceneManager::Current().activeSceneChanged.Disconnect(m_sceneChanged);
}

void MonoCallback::OnQuit() {
    // The base marks the hub as gone first, so MonoCallback::Instance() already yields null while
    // the quit handlers run.
    MonoSingleton::OnQuit();
    EventApplicationQuit.Raise();
}

}  // namespace DIderazodu

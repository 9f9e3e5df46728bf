// MonoCallback: the hub that passes the engine's per-frame, late, physics-step, pause, focus,
// quit and active-scene notices on to code that is not a component (data blocks, managers).
// It is a singleton that survives scene loads.
#pragma once

#include "engine/scene/scene.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_singleton.h"

namespace DIderazodu {

class MonoCallback final : public MonoSingleton<MonoCallback> {
public:
    Event<> EventUpdate;
    Event<> EventLateUpdate;
    Event<> EventApplicationQuit;
    Event<bool> EventApplicationPause;
    Event<bool> EventApplicationFocus;
    Event<> EventFixedUpdate;
    Event<const engine::SceneInfo&, const engine::SceneInfo&> EventActiveSceneChanged;

    void OnCreate() override;
    void OnDestroy() override;
    void OnQuit() override;
    void Update() override { EventUpdate.Raise(); }
    void LateUpdate() override { EventLateUpdate.Raise(); }
    void FixedUpdate() override { EventFixedUpdate.Raise(); }
    void OnPause(bool paused) override { EventApplicationPause.Raise(paused); }
    void OnFocus(bool focused) override { EventApplicationFocus.Raise(focused); }

private:
    engine::ConnectionId m_sceneChanged = 0;
};

}  // namespace DIderazodu

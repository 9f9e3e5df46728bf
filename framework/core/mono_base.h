// MonoBase: a component whose per-frame work (Tick, LateTick, FixedTick) comes from the callback
// hub for as long as it is enabled, not from the engine directly.
#pragma once

#include "engine/scene/game_object.h"

namespace DIderazodu {

class MonoBase : public engine::Component {
public:
    engine::Transform& TransformCached() {
        if (!_transform) _transform = &transform();
        return *_transform;
    }
    engine::GameObject& GameObjectCached() {
        if (!_gameObject) _gameObject = &gameObject();
        return *_gameObject;
    }

    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void FixedTick() {}

    // Subclasses that override these call the base first.
    void OnEnable() override;
    void OnDisable() override;

protected:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _gameObject;

private:
    void CallTick() { Tick(); }
    void CallLateTick() { LateTick(); }
    void CallFixedTick() { FixedTick(); }
};

}  // namespace DIderazodu

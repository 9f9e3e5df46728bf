// MonoCached: the common base of the game's scripted components, with its transform and scene
// object cached on first use.
#pragma once

#include "engine/scene/game_object.h"

namespace DIderazodu {

class MonoCached : public engine::Component {
public:
    engine::Transform& transformCached() {
        if (!_transform) _transform = &transform();
        return *_transform;
    }
    engine::GameObject& gameObjectCached() {
        if (!_gameObject) _gameObject = &gameObject();
        return *_gameObject;
    }

protected:
    engine::Ref<engine::Transform> _transform;
    engine::Ref<engine::GameObject> _gameObject;
};

}  // namespace DIderazodu

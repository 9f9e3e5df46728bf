// GameObjectAutoDestruct: destroys its object (or only deactivates it) a fixed delay of game time
// after it is enabled, and tells listeners about the object whenever it is disabled.
#pragma once

#include "engine/tween/tween.h"
#include "framework/core/delegate.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class GameObjectAutoDestruct : public MonoCached {
public:
    float _delay = 0;            // seconds of scaled game time
    bool _deactiveOnly = false;  // deactivate the object instead of destroying it
    Event<engine::GameObject&> eventDestruct;

    // Deactivates or destroys the object; also what the delay ends in.
    void Destruct();

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _tween;  // the pending delayed call
};

}  // namespace DIderazodu

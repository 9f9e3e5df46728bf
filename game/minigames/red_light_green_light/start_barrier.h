// StartBarrier: the look of the red-light start barrier. When play starts its bar sinks into the
// floor, as the gameplay makes the barrier's collider passable.
#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"

namespace Game {

class StartBarrier final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Transform> _bar;
    float _sinkDepth = 1.6f;  // metres the bar goes down
    float _sinkTime = 0.4f;   // seconds

    void Open(Event_RedLightGreenLight_GameStart* e);

    void OnCreate() override;
    void OnDestroy() override;

private:
    engine::Tween m_sink;
};

}  // namespace Game

/*
 * Lowers the barrier's bar once the start event arrives; the collider is the gameplay's business,
 * so this moves the look alone.
 */
#include "game/minigames/red_light_green_light/start_barrier.h"

#include "engine/tween/tweens.h"
#include "framework/bus/static_bus.h"

namespace Game {

namespace {
using StartBus = DIderazodu::StaticBus<Event_RedLightGreenLight_GameStart>;
}

void StartBarrier::OnCreate() {
    StartBus::Subscribe(StartBus::Listener::Bind<&StartBarrier::Open>(this));
}

void StartBarrier::OnDestroy() {
    StartBus::Unsubscribe(StartBus::Listener::Bind<&StartBarrier::Open>(this));
    m_sink.Kill();
}

void StartBarrier::Open(Event_RedLightGreenLight_GameStart*) {
    if (!_bar) return;
    m_sink.Kill();
    // The target is relative to where the bar stands: from height 0 it ends at -1.6. InBack first
    // lifts it slightly, then drops it.
    m_sink = engine::Tweens::LocalMove(
                 *_bar, _bar->localPosition() - engine::Vec3(0, _sinkDepth, 0), _sinkTime)
                 .SetEase(engine::Ease::InBack);
}

}  // namespace Game

/*
 * Writes the engine's one global time scale, where the last write wins. Pauses do not nest: a
 * single Resume sets 1 after two Pauses, or after a TimeSet value such as 0.5.
 */
#include "game/shell/startup/time_manager.h"

#include "engine/core/time.h"
#include "framework/core/mono_callback.h"

namespace Game {

namespace {
void OnActiveSceneChanged(const engine::SceneInfo&, const engine::SceneInfo&) {
    engine::Time::SetTimeScale(1);
}
}  // namespace

void TimeManager::InitOnStartup() {
    DIderazodu::MonoCallback* hub = DIderazodu::MonoCallback::Instance();
    if (!hub) return;
    using Changed = DIderazodu::Delegate<const engine::SceneInfo&, const engine::SceneInfo&>;
    // Removing first keeps the handler registered once, even when this runs again.
    hub->EventActiveSceneChanged.Remove(Changed::Static<&OnActiveSceneChanged>());
    hub->EventActiveSceneChanged.Add(Changed::Static<&OnActiveSceneChanged>());
}

void TimeManager::Pause() { engine::Time::SetTimeScale(0); }
void TimeManager::Resume() { engine::Time::SetTimeScale(1); }

void TimeSet::SetTime(float time) { engine::Time::SetTimeScale(time); }

}  // namespace Game

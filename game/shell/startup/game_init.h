// GameInit: the start-up object that lives for the whole run. It sets the frame rate and binds
// the saved music, sound and vibration settings to the audio volumes and the vibrator, so that a
// toggle anywhere takes effect at once. Made once by the load hook from its template.
#pragma once

#include "engine/scene/scene_manager.h"
#include "framework/core/mono_singleton.h"

namespace Game {

class GameInit final : public DIderazodu::MonoSingleton<GameInit> {
public:
    static constexpr int kFrameRate = 60;

    // The load hook: builds FactoryPrefab's start-up template.
    static void StartupInit();

    void Start() override;
    void OnDestroy() override;
};

// Hooks the two load hooks of the shell (GameInit and the time scale's reset) to run once the
// first scene is active.
void RegisterLoadHooks(engine::SceneManager& scenes);

}  // namespace Game

// The role panel that opens for a tapped season: the contestant or, once the season has been
// won, the guard. Picking one writes the run state and loads the lobby; the panel fades away.
#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "framework/core/mono_cached.h"

namespace Game {

class SeasonConfig;

class Lobby_SetGameMode final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Button> _playerMode;
    engine::Ref<engine::Button> _guarMode;
    std::vector<engine::Ref<engine::CanvasGroup>> option;  // faded out when a role is picked
    float fadeOut = 0.3f;                                  // seconds
    engine::Ref<SeasonConfig> config;                      // the season being started

    void Start() override;
    void PlayerMode();
    void GuarMode();
    void ModePicked();

private:
    // One pick a visit: taps that come during the fade or the load are not picks.
    bool m_picked = false;
};

// The lock over the guard choice: open only for a season with guard games that has been won.
class Lobby_Role final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> locked;

    void SetUplock();
    void LockRole();
};

}  // namespace Game

#include "content/catalogue.h"

#include "content/scenes/startup_scene.h"
#include "content/shell/home_scene.h"
#include "content/shell/lobby_scene.h"
#include "content/shell/mini_games.h"
#include "content/shell/settings_panel.h"
#include "content/shell/shell_views.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/startup/game_init.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    engine.scenes().Register("Startup", BuildStartupScene);
    engine.scenes().Register("Home", BuildHomeScene);
    engine.scenes().Register("Lobby", BuildLobby);
    Game::RegisterLoadHooks(engine.scenes());
    RegisterViewCanvas(engine.assets());
    RegisterLoadingScreen(engine.assets());
    // The shell offers the mini-games whose scenes the catalogue holds.
    shell::RegisterShellConfig(engine);
    RegisterShellViews(engine.assets());
    RegisterHomeTemplates(engine.assets());
    RegisterSettings(engine.assets());
}

}  // namespace content

#include "content/catalogue.h"

#include "content/characters/npc_template.h"
#include "content/characters/contestant_skins.h"
#include "content/characters/player_template.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/props/props.h"
#include "content/scenes/startup_scene.h"
#include "content/shell/mini_games.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/frame_loop.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    engine.scenes().Register("Startup", BuildStartupScene);
    RegisterViewCanvas(engine.assets());
    RegisterLoadingScreen(engine.assets());
    RegisterNpcTemplate(engine.assets());
    engine.scenes().Register(kRedLightGreenLightScene, BuildRedLightGreenLightScene);
    RegisterRedLightGreenLight(engine.assets());
    // The shell offers the mini-games whose scenes the catalogue holds.
    shell::RegisterShellConfig(engine);
    RegisterSkinModels(engine.assets());
    RegisterGuardModels(engine.assets());
    RegisterEffects(engine.assets());
    props::RegisterProps(engine.assets());
    RegisterPlayerTemplate(engine.assets());
}

}  // namespace content

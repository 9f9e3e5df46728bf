#include "content/catalogue.h"

#include "content/characters/contestant_skins.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/characters/skin_configs.h"
#include "content/props/props.h"
#include "content/scenes/startup_scene.h"
#include "content/shell/mini_games.h"
#include "content/sounds/character_sounds.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/frame_loop.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    engine.scenes().Register("Startup", BuildStartupScene);
    RegisterViewCanvas(engine.assets());
    RegisterLoadingScreen(engine.assets());
    // The shell offers the mini-games whose scenes the catalogue holds.
    shell::RegisterShellConfig(engine);
    RegisterSkinModels(engine.assets());
    RegisterSkinConfigs(engine.assets());
    RegisterGuardModels(engine.assets());
    RegisterEffects(engine.assets());
    sounds::RegisterCharacterSounds(engine.assets());
    props::RegisterProps(engine.assets());
}

}  // namespace content

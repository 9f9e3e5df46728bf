/*
 * Fills the engine's scene list and asset store with what the game can load, in one pass at
 * start-up. Scenes are registered as a name with a builder function, so registering one doesn't
 * build it. GameSession calls this once the device exists and before it loads build index 0, and
 * the outside services later read the scene list for their remote values.
 */
#include "content/catalogue.h"

#include "content/characters/contestant_skins.h"
#include "content/characters/effects.h"
#include "content/characters/guard_model.h"
#include "content/characters/npc_template.h"
#include "content/characters/player_template.h"
#include "content/minigames/dalgona/dalgona_scene.h"
#include "content/minigames/glass_bridge/glass_bridge_scene.h"
#include "content/minigames/kraken/kraken_scene.h"
#include "content/minigames/light_off/light_off_scene.h"
#include "content/minigames/marble_shooting/marble_shooting_scene.h"
#include "content/minigames/melee/melee_weapons.h"
#include "content/minigames/red_light_green_light/red_light_green_light_scene.h"
#include "content/minigames/tug_of_war/tug_of_war_scene.h"
#include "content/props/props.h"
#include "content/scenes/startup_scene.h"
#include "content/shell/home_scene.h"
#include "content/shell/lobby_scene.h"
#include "content/shell/mini_games.h"
#include "content/shell/screen_sounds.h"
#include "content/shell/settings_panel.h"
#include "content/shell/shell_views.h"
#include "content/shell/shop_templates.h"
#include "content/shell/skin_catalogue.h"
#include "content/sounds/character_sounds.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/frame_loop.h"
#include "game/shell/startup/game_init.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    // This must stay the first scene registered: build index 0 is the one GameSession loads at
    // start-up.
    engine.scenes().Register("Startup", BuildStartupScene);
    engine.scenes().Register("Home", BuildHomeScene);
    engine.scenes().Register("Lobby", BuildLobby);
    Game::RegisterLoadHooks(engine.scenes());
    RegisterViewCanvas(engine.assets());
    RegisterLoadingScreen(engine.assets());
    RegisterNpcTemplate(engine.assets());
    // From here each mini-game registers its scene under a shared name constant, then its own
    // assets. A new mini-game needs both calls, placed above the shell configuration, which offers
    // only scenes that are already registered.
    engine.scenes().Register(kRedLightGreenLightScene, BuildRedLightGreenLightScene);
    RegisterRedLightGreenLight(engine.assets());
    engine.scenes().Register(kDalgonaScene, BuildDalgonaScene);
    RegisterDalgona(engine.assets());
    engine.scenes().Register(kLightOffScene, BuildLightOffScene);
    RegisterLightOff(engine.assets());
    engine.scenes().Register(kMarbleShootingScene, BuildMarbleShootingScene);
    RegisterMarbleShooting(engine.assets());
    engine.scenes().Register(kGlassBridgeScene, BuildGlassBridgeScene);
    RegisterGlassBridge(engine.assets());
    engine.scenes().Register(kTugOfWarScene, BuildTugOfWarScene);
    RegisterTugOfWar(engine.assets());
    engine.scenes().Register(kKrakenScene, BuildKrakenScene);
    RegisterKraken(engine.assets());
    // The shell offers the mini-games whose scenes the catalogue holds.
    shell::RegisterShellConfig(engine);
    RegisterSkinModels(engine.assets());
    RegisterGuardModels(engine.assets());
    RegisterEffects(engine.assets());
    // Melee adds only its weapons in this function; no scene is registered for it here.
    melee::RegisterMeleeWeapons(engine.assets());
    sounds::RegisterCharacterSounds(engine.assets());
    props::RegisterProps(engine.assets());
    RegisterPlayerTemplate(engine.assets());
    RegisterShellViews(engine.assets());
    RegisterHomeTemplates(engine.assets());
    RegisterShopTemplates(engine.assets());
    RegisterSettings(engine.assets());
    // Unlike its neighbours, this call takes the whole engine and not just the asset store, as the
    // shell configuration does.
    RegisterSkinCatalogue(engine);
    RegisterScreenSounds(engine.assets());
}

}  // namespace content

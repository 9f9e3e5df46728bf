/*
 * Sets up what the arenas share: sky, fog and sun from the look, then the master's views and
 * booster, then the player made from its template. BuildArena drives it all and returns the player
 * and character pointers, which stay null when the template can't be loaded. Skin configurations
 * made here are static, so pointers to them hold for the run.
 */
#include "content/minigames/arena.h"

#include <memory>

#include "content/characters/contestant_skins.h"
#include "content/characters/player_template.h"
#include "content/shell/shell_views.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "game/characters/character.h"
#include "game/characters/character_renderer.h"
#include "game/characters/player.h"
#include "game/shell/config/character_skin_config.h"
#include "game/shell/config/factory_character.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

// Until the shop has given the player a skin, the player wears the first contestant skin.
void DressPlayer(Game::Player& player) {
    // A skin already chosen wins; the first contestant skin is only the fallback.
    if (Game::FactoryCharacter::GetSkinCurrent()) return;
    static Game::CharacterSkinConfig s_first;
    s_first._model = SkinModelPath(ContestantSkins().front().name);
    if (Game::Character* c = player.character())
        if (auto* renderer = c->rendererComp()) renderer->LoadSkin(s_first);
}

}  // namespace

// The configurations are built on the first call and owned by the static list; callers get a new
// vector of borrowed pointers, which they must not delete. With a single contestant skin the
// result is empty.
std::vector<const Game::CharacterSkinConfig*> ContestantLooks() {
    static const auto s_looks = [] {
        std::vector<std::unique_ptr<Game::CharacterSkinConfig>> looks;
        // Not the first skin, which the player wears from a fresh start.
        for (const SkinDesign& design : ContestantSkins().subspan(1)) {
            looks.push_back(std::make_unique<Game::CharacterSkinConfig>());
            looks.back()->_model = SkinModelPath(design.name);
        }
        return looks;
    }();
    std::vector<const Game::CharacterSkinConfig*> out;
    for (const auto& look : s_looks) out.push_back(look.get());
    return out;
}

void LightTheSky(const ArenaLook& look) {
    // The environment belongs to the renderer, so these settings replace the previous look's,
    // whereas the sun below is a new object on each call.
    Environment& env = Engine::Current().Module<Renderer>().environment();
    env.skyTop = pal::Tint(look.sky, -0.15f);
    env.skyHorizon = pal::Tint(look.sky, 0.55f);
    env.skyGround = pal::Tint(look.sky, 0.35f);
    env.ambientSky = pal::Tint(look.sky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(look.ground, 0.3f) * 0.3f;
    env.shadowStrength = 0.8f;
    env.shadowDistance = 30;
    env.shadowResolution = 1024;
    env.fogStart = look.fogStart;
    env.fogEnd = look.fogEnd;
    auto& sun = Build("Sun").Rotated(look.sunAngles).Add<Light>();
    sun._color = pal::Of(pal::kCream);
    sun._intensity = 0.75f;
}

Arena BuildArena(const ArenaSetup& setup, Game::MiniGameMaster& master) {
    LightTheSky(setup.look);
    master._viewGUI = setup.hud;
    master._viewResultWin = kResultWinView;
    master._viewResultLose = kResultReviveView;
    master._boosterType = setup.booster;

    Arena arena;
    const Template* t = Assets::Current().LoadTemplate(kPlayerTemplate);
    // By now the sky and the master's views and booster are set, but its player isn't touched, so
    // callers must check the returned pointers.
    if (!t) return arena;
    // The whole rig at the start, so that the cameras are there from the first frame.
    GameObject& root = Instantiate(*t, setup.playerStart, Euler(Vec3(0, setup.playerYaw, 0)));
    arena.player = root.GetComponent<Game::Player>();
    arena.character = root.GetComponentInChildren<Game::Character>();
    // The character may sit on a child node with a pose of its own in the template, so it is put
    // at the start explicitly, in world space, facing the same yaw as the root.
    if (arena.character)
        arena.character->transform().SetPositionAndRotation(setup.playerStart,
                                                            Euler(Vec3(0, setup.playerYaw, 0)));
    if (arena.player) DressPlayer(*arena.player);
    master._player = arena.player;
    return arena;
}

}  // namespace content

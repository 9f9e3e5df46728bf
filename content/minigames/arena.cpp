#include "content/minigames/arena.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/scene/builder.h"

namespace content {

namespace {

using namespace engine;
namespace pal = palette;

void LightTheSky(const ArenaLook& look) {
    Environment& env = Engine::Current().Module<Renderer>().environment();
    env.skyTop = pal::Tint(look.sky, -0.15f);
    env.skyHorizon = pal::Tint(look.sky, 0.55f);
    env.skyGround = pal::Tint(look.sky, 0.35f);
    env.ambientSky = pal::Tint(look.sky, 0.5f) * 0.5f;
    env.ambientGround = pal::Tint(look.ground, 0.3f) * 0.3f;
    env.shadowStrength = 0.8f;
    env.shadowDistance = 40;
    env.shadowResolution = 1024;
    env.fogStart = look.fogStart;
    env.fogEnd = look.fogEnd;
    auto& sun = Build("Sun").Rotated(look.sunAngles).Add<Light>();
    sun._color = pal::Of(pal::kCream);
    sun._intensity = 0.75f;
}

}  // namespace

Arena BuildArena(const ArenaSpec& spec, Game::MiniGameMaster& master) {
    LightTheSky(spec.look);
    master._viewGUI = spec.hud;
    master._boosterType = spec.booster;
    Arena arena;
    ObjectBuilder camera = Build("Main Camera").Tag("MainCamera");
    const Quat facing = Euler(Vec3(0, spec.playerYaw, 0));
    camera.At(spec.playerStart + facing * Vec3(0, 7, -10));
    camera.transform().LookAt(spec.playerStart + facing * Vec3(0, 1.5f, 8));
    Camera& lens = camera.Add<Camera>();
    lens._fieldOfView = 50;
    lens._farClip = 250;
    arena.camera = &camera.object();
    return arena;
}

}  // namespace content

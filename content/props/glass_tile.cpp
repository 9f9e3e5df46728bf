#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/physics/collider.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "framework/audio/audio_config.h"
#include "game/characters/platform_breakable.h"
#include "game/characters/platform_glass.h"

namespace content::props {

namespace {

constexpr float kSize = 2;           // metres across a tile
constexpr float kThickness = 0.06f;  // metres, before the tile's scale (which is 1 across z)

// A sunflower rim round the pane, in the holder's unit square (its XY plane).
engine::MeshData Rim() {
    const engine::Color c = palette::Of(palette::kSunflower);
    engine::MeshData m;
    const engine::MeshData across = engine::kit::BevelledBox({1.06f, 0.04f, 0.1f}, 0.015f, c, 1);
    const engine::MeshData up = engine::kit::BevelledBox({0.04f, 1.06f, 0.1f}, 0.015f, c, 1);
    m.Append(across, At({0, 0.51f, -0.02f}));
    m.Append(across, At({0, -0.51f, -0.02f}));
    m.Append(up, At({0.51f, 0, -0.02f}));
    m.Append(up, At({-0.51f, 0, -0.02f}));
    return m;
}

}  // namespace

void BuildGlassPane(engine::GameObject& root) {
    root.SetName("Pane");
    root.AddComponent<engine::BoxCollider>()._size = {1, 1, kThickness};
    engine::MeshData pane =
        engine::kit::BevelledBox({0.98f, 0.98f, kThickness}, 0.01f, engine::Color(1), 1);
    Show(root, std::move(pane), GlassMaterial(), "Glass Pane");
    auto& breakable = root.AddComponent<Game::PlatformBreakable>();
    breakable.layer = kSplinterLayer;
    // Splinters are made at the break: pre-built ones would lose their bodies 5 s after the
    // scene starts and hang in the air.
    breakable.preCalculate = false;
    // Contestants touch a pane they stand on every step: only entering a breakable one (a
    // trigger) breaks it.
    breakable.useCollision = false;
    breakable.destroySplintersTime = 6;
}

void BuildGlassTile(engine::GameObject& root, bool breakable) {
    root.SetName(breakable ? "Glass Tile (breaks)" : "Glass Tile");
    // The pane lies in the holder's XY plane: turned flat, its face up, 2 m across.
    root.transform().SetLocalEulerAngles({90, 0, 0});
    root.transform().SetLocalScale({kSize, kSize, 1});
    auto& glass = root.AddComponent<Game::PlatformGlass>();
    glass._isBreakable = breakable;
    engine::Assets& assets = engine::Assets::Current();
    glass._prefab = assets.LoadTemplate(kGlassPane);
    for (const char* path :
         {"Props/Sounds/Shatter0", "Props/Sounds/Shatter1", "Props/Sounds/Shatter2"})
        if (auto* sound = assets.Load<DIderazodu::AudioConfig>(path))
            glass._sfxBroken.emplace_back(sound);
    engine::GameObject& rim = root.world().CreateObject("Rim", &root.transform());
    Show(rim, Rim(), PaintMaterial(), "Glass Rim");
}

}  // namespace content::props

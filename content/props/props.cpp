/*
 * Holds what the prop builders share and registers the props with the asset store. Builders take a
 * material from here and pass it with their mesh to Show. RegisterProps files the sounds and
 * templates under fixed names, by which scenes and other builders find them, so it has to run
 * before any of those names is loaded.
 */
#include "content/props/props.h"

#include "content/props/prop_kit.h"
#include "content/props/prop_sounds.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "framework/audio/audio_config.h"

namespace content::props {

std::shared_ptr<engine::Material> PaintMaterial() {
    // Props painted with this share one material, so a change made to it shows on all of them.
    static auto material = engine::Material::Toon(engine::Color(1), "Props");
    return material;
}

std::shared_ptr<engine::Material> GlassMaterial() {
    static auto material = [] {
        auto m = engine::Material::Toon(palette::Of(palette::kSky, 0.45f), "Glass");
        m->blend = engine::BlendMode::Transparent;
        m->cull = engine::CullMode::Off;  // splinters show both faces
        m->SetColor("_EmissionColor", palette::Tint(palette::kSky, 0.6f) * 0.25f);
        return m;
    }();
    return material;
}

engine::MeshRenderer& Show(engine::GameObject& object, engine::MeshData mesh,
                           std::shared_ptr<engine::Material> material, const std::string& name) {
    // Each call adds another renderer, so a builder merges its parts into one mesh first. The
    // returned reference lets the caller go on adjusting it, as the goo does to turn its shadows
    // off.
    auto& renderer = object.AddComponent<engine::MeshRenderer>();
    renderer._mesh = engine::Mesh::Make(std::move(mesh), name);
    renderer._materials = {std::move(material)};
    return renderer;
}

namespace {

void Sound(engine::Assets& assets, const std::string& path,
           std::shared_ptr<const engine::AudioClip> (*make)()) {
    // The clip is made when this factory runs, not at registration. A plain function pointer can
    // carry no variant, which is why the callers below wrap each number in a lambda that captures
    // nothing.
    assets.RegisterAsset<DIderazodu::AudioConfig>(path, [make] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        return config;
    });
}

}  // namespace

void RegisterProps(engine::Assets& assets) {
    // These paths are repeated as plain strings in the glass tile and fade platform builders.
    // Those skip a sound they can't load, so a renamed path would go silent rather than fail.
    Sound(assets, "Props/Sounds/Shatter0", [] { return sounds::GlassShatter(0); });
    Sound(assets, "Props/Sounds/Shatter1", [] { return sounds::GlassShatter(1); });
    Sound(assets, "Props/Sounds/Shatter2", [] { return sounds::GlassShatter(2); });
    Sound(assets, "Props/Sounds/Creak0", [] { return sounds::Creak(0); });
    Sound(assets, "Props/Sounds/Creak1", [] { return sounds::Creak(1); });
    Sound(assets, "Props/Sounds/Creak2", [] { return sounds::Creak(2); });

    // A template's builder takes only the root, so lambdas fix the other arguments: this ladder is
    // 4 m tall. A scene that wants another size calls the builder itself.
    assets.RegisterTemplate(kLadder, {kLadder, [](engine::GameObject& r) { BuildLadder(r, 4); }});
    // Both glass tiles below load this pane by name when they are built.
    assets.RegisterTemplate(kGlassPane, {kGlassPane, BuildGlassPane});
    assets.RegisterTemplate(kGlassTile,
                            {kGlassTile, [](engine::GameObject& r) { BuildGlassTile(r, false); }});
    assets.RegisterTemplate(kGlassTileBreakable, {kGlassTileBreakable, [](engine::GameObject& r) {
                                                      BuildGlassTile(r, true);
                                                  }});
    assets.RegisterTemplate(kFadePlatform, {kFadePlatform, BuildFadePlatform});
    assets.RegisterTemplate(kKillFloor, {kKillFloor, [](engine::GameObject& r) {
                                             BuildKillFloor(r, {6, 6});
                                         }});
    // Travels 8 m along z in 4 s each way.
    assets.RegisterTemplate(kMovingPlatform, {kMovingPlatform, [](engine::GameObject& r) {
                                                  BuildMovingPlatform(r, {0, 0, 8}, 4);
                                              }});
    assets.RegisterTemplate(kPlanet, {kPlanet, [](engine::GameObject& r) { BuildPlanet(r, 4); }});
    assets.RegisterTemplate(kTeleporter, {kTeleporter, BuildTeleporter});
    assets.RegisterTemplate(kRoad,
                            {kRoad, [](engine::GameObject& r) { BuildRoad(r, 3, 5, true); }});
    assets.RegisterTemplate(kCar, {kCar, BuildCar});
}

}  // namespace content::props

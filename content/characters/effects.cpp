/*
 * Builds the looks of wins, hits, shots and boosters by filling a root object that the template
 * system hands over. The particle builders hang emitters on child objects, so that one effect can
 * hold several, each placed and turned by itself. One-shot effects set a burst and a short
 * duration, while booster looks loop until something else takes them away. RegisterEffects ties
 * the builders to catalogue paths, and BoosterEffectPath makes the booster paths there, so a
 * lookup through the same function finds the same template. The glowing parts share one additive
 * material.
 */
#include "content/characters/effects.h"

#include <array>

#include <fmt/format.h>

#include "content/palette.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace content {

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Vec2;
using engine::Vec3;
namespace pal = palette;

// Made on the first call and then shared by the muzzle flash, the shot line and the jet flames, so
// a change to this material through one of them shows on the others too.
const std::shared_ptr<engine::Material>& Glow() {
    static const auto s_glow = [] {
        auto m = engine::Material::Unlit(Color(1), "Effect Glow");
        m->blend = engine::BlendMode::Additive;
        return m;
    }();
    return s_glow;
}

// Gives the emitter an object of its own under the parent; the position is local to that parent.
// The caller gets the component back with its other settings still at their defaults.
ParticleSystem& Particles(engine::GameObject& parent, const char* name, Vec3 at = Vec3(0)) {
    engine::GameObject& o = parent.world().CreateObject(name, &parent.transform());
    o.transform().SetLocalPosition(at);
    return o.AddComponent<ParticleSystem>();
}

// A looping emitter that stays as long as its booster is on.
ParticleSystem& Stream(engine::GameObject& parent, const char* name, Vec3 at, float rate) {
    ParticleSystem& p = Particles(parent, name, at);
    p._loop = true;
    p._rate = rate;
    // A booster look has no end of its own, so the emitter must not take its object away; whoever
    // switches the booster off has to remove or hide it.
    p._removeWhenDone = false;
    return p;
}

}  // namespace

// A system holds one start and one end colour, hence a separate emitter for each of the five
// colours. They share one spot above the head, so the colours mix as they spread.
void BuildConfetti(engine::GameObject& root) {
    const std::array<uint32_t, 5> colors = {pal::kTomato, pal::kSunflower, pal::kCobalt, pal::kLime,
                                            pal::kGrape};
    for (uint32_t c : colors) {
        ParticleSystem& p = Particles(root, "Confetti", Vec3(0, 2.2f, 0));
        p._burst = 40;
        p._duration = 0.6f;
        p._rate = 30;
        p._spreadAngle = 55;
        p._speed = Vec2(4.5f, 8.0f);
        // Far weaker than a real fall, and with the drag it lets the paper float down after a fast
        // launch.
        p._gravity = Vec3(0, -2.2f, 0);
        p._drag = 1.6f;
        p._lifetime = Vec2(2.0f, 3.2f);
        p._size = Vec2(0.1f, 0.08f);
        p._startColor = pal::Of(c);
        p._endColor = pal::Tint(c, 0.3f);
    }
}

// Two layers make the hit: 60 large blobs that spread and vanish within 0.8 s of leaving, and 24
// smaller, faster drops that live up to 1 s. Both darken as they age.
void BuildPaintBurst(engine::GameObject& root) {
    ParticleSystem& splash = Particles(root, "Paint");
    splash._burst = 60;
    splash._duration = 0.1f;
    splash._speed = Vec2(1.5f, 4.5f);
    splash._lifetime = Vec2(0.4f, 0.8f);
    splash._drag = 1.5f;
    splash._size = Vec2(0.26f, 0.06f);
    splash._startColor = pal::Of(pal::kTomato);
    splash._endColor = pal::Tint(pal::kTomato, -0.4f);
    ParticleSystem& drops = Particles(root, "Droplets");
    drops._burst = 24;
    drops._duration = 0.1f;
    drops._spreadAngle = 70;
    drops._speed = Vec2(3.0f, 6.0f);
    drops._lifetime = Vec2(0.6f, 1.0f);
    drops._size = Vec2(0.1f, 0.07f);
    drops._startColor = pal::Tint(pal::kTomato, 0.1f);
    drops._endColor = pal::Tint(pal::kTomato, -0.3f);
}

void BuildMuzzleFlash(engine::GameObject& root) {
    // Particles leave along the object's up axis: turn it to face forward.
    engine::GameObject& o = root.world().CreateObject("Flash", &root.transform());
    // A quarter turn about x takes local up (+y) to +z, the way the guard's barrel points.
    o.transform().SetLocalEulerAngles(Vec3(90, 0, 0));
    ParticleSystem& flash = o.AddComponent<ParticleSystem>();
    flash._burst = 18;
    flash._duration = 0.05f;
    flash._spreadAngle = 22;
    flash._speed = Vec2(2.0f, 6.0f);
    flash._gravity = Vec3(0);
    flash._lifetime = Vec2(0.06f, 0.14f);
    // Speed and lifetime pairs run from low to high, but size pairs go either way: the flash has
    // 0.22 then 0.04, the smoke 0.08 then 0.22. Keep the order when changing them.
    flash._size = Vec2(0.22f, 0.04f);
    flash._startColor = pal::Of(pal::kSunflower);
    flash._endColor = pal::Of(pal::kTangerine);
    flash._material = Glow();
    ParticleSystem& smoke = Particles(root, "Smoke");
    smoke._burst = 8;
    smoke._duration = 0.1f;
    smoke._speed = Vec2(0.2f, 0.6f);
    // The positive y makes this gravity a lift, so the smoke drifts upwards. Its object is not
    // turned like the flash's, so it also leaves upwards.
    smoke._gravity = Vec3(0, 0.6f, 0);
    smoke._lifetime = Vec2(0.4f, 0.7f);
    smoke._size = Vec2(0.08f, 0.22f);
    smoke._startColor = pal::Tint(pal::kCream, -0.2f);
    smoke._endColor = pal::Of(pal::kCream);
}

// The line goes on the root itself, not on a child, so code that spawns the effect can get the
// renderer straight from the root to set its points.
void BuildShotLine(engine::GameObject& root) {
    auto& line = root.AddComponent<engine::LineRenderer>();
    line._width = 0.045f;
    line._color = pal::Tint(pal::kSunflower, 0.4f);
    line._material = Glow();
}

// "JetPack" gives "Characters/Effects/Booster/JetPack". The name is not checked, so an unknown one
// still yields a path, though RegisterEffects puts nothing there.
std::string BoosterEffectPath(std::string_view booster) {
    return fmt::format("Characters/Effects/Booster/{}", booster);
}

// Names are compared exactly, capitals included, and an unknown name leaves the root empty without
// an error. Heights count from the soles, where the character node has its origin.
void BuildBoosterEffect(engine::GameObject& root, std::string_view booster) {
    namespace kit = engine::kit;
    engine::World& world = root.world();
    if (booster == "JetPack") {
        // Two fat tanks on the back with nozzles, and flames under them.
        engine::GameObject& pack = world.CreateObject("Pack", &root.transform());
        pack.transform().SetLocalPosition(Vec3(0, 1.12f, -0.3f));
        // Tanks, nozzles and strap are merged into one mesh with their colours in the vertices, so
        // a single white material serves them all.
        engine::MeshData m;
        for (float x : {-0.1f, 0.1f}) {
            m.Append(kit::Capsule(0.09f, 0.42f, pal::Of(pal::kTomato), 8, 2),
                     engine::Trs(Vec3(x, 0, 0), engine::kIdentity, Vec3(1)));
            m.Append(kit::Cone(0.07f, 0.1f, pal::Tint(pal::kInk, 0.3f), 8),
                     engine::Trs(Vec3(x, -0.2f, 0), engine::Euler(180, 0, 0), Vec3(1)));
        }
        m.Append(kit::BevelledBox(Vec3(0.3f, 0.12f, 0.06f), 0, pal::Of(pal::kSunflower), 0),
                 engine::Trs(Vec3(0, 0.05f, 0.08f), engine::kIdentity, Vec3(1)));
        auto& r = pack.AddComponent<engine::MeshRenderer>();
        r._mesh = engine::Mesh::Make(std::move(m), "Jet Pack");
        r._materials = {engine::Material::Toon(Color(1), "Jet Pack")};
        for (float x : {-0.1f, 0.1f}) {
            engine::GameObject& jet = world.CreateObject("Flame", &pack.transform());
            jet.transform().SetLocalPosition(Vec3(x, -0.3f, 0));
            // A half turn sends the flames down. They start 0.82 m above the soles (1.12 - 0.3)
            // and, before any drag, travel from 0.3 m (2.5 x 0.12) to 0.88 m (4 x 0.22), about as
            // far as the floor.
            jet.transform().SetLocalEulerAngles(Vec3(180, 0, 0));
            ParticleSystem& flame = jet.AddComponent<ParticleSystem>();
            flame._loop = true;
            flame._rate = 70;
            flame._removeWhenDone = false;
            flame._spreadAngle = 14;
            flame._speed = Vec2(2.5f, 4.0f);
            flame._gravity = Vec3(0);
            flame._lifetime = Vec2(0.12f, 0.22f);
            flame._size = Vec2(0.16f, 0.03f);
            flame._startColor = pal::Of(pal::kSunflower);
            flame._endColor = pal::Of(pal::kTomato);
            flame._material = Glow();
        }
    } else if (booster == "Shoes") {
        ParticleSystem& dust = Stream(root, "Dust", Vec3(0, 0.05f, 0), 14);
        // The wide angle throws the dust out along the floor more than up.
        dust._spreadAngle = 80;
        dust._speed = Vec2(0.3f, 0.8f);
        dust._gravity = Vec3(0, 0.3f, 0);
        dust._lifetime = Vec2(0.4f, 0.7f);
        dust._size = Vec2(0.1f, 0.25f);
        dust._startColor = pal::Tint(pal::kSunflower, 0.5f);
        dust._endColor = pal::Of(pal::kCream);
    } else if (booster == "Speed") {
        // Wind streaks trailing off the back, from the shoulders to the knees.
        for (float y : {0.5f, 1.1f}) {
            ParticleSystem& streaks = Stream(root, "Streaks", Vec3(0, y, -0.35f), 22);
            // The opposite sign to the muzzle flash: up turns to -z, behind the contestant.
            streaks.transform().SetLocalEulerAngles(Vec3(-90, 0, 0));  // out behind
            streaks._spreadAngle = 25;
            streaks._speed = Vec2(1.5f, 2.5f);
            streaks._gravity = Vec3(0);
            streaks._lifetime = Vec2(0.25f, 0.4f);
            streaks._size = Vec2(0.16f, 0.03f);
            streaks._startColor = pal::Of(pal::kSky);
            streaks._endColor = pal::Tint(pal::kSky, 0.6f);
        }
    } else if (booster == "Strength") {
        // Red sparks rising all round the body from the floor.
        ParticleSystem& glow = Stream(root, "Glow", Vec3(0, 0.1f, 0), 40);
        // Before any drag, the fastest spark going straight up climbs about 1.96 m in 0.9 s (2.16
        // less 0.2 for gravity), just past the top of a 1.8 m figure.
        glow._spreadAngle = 50;
        glow._speed = Vec2(1.2f, 2.4f);
        glow._gravity = Vec3(0, -0.5f, 0);
        glow._lifetime = Vec2(0.5f, 0.9f);
        glow._size = Vec2(0.16f, 0.03f);
        glow._startColor = pal::Of(pal::kTomato);
        glow._endColor = pal::Of(pal::kTangerine);
    } else if (booster == "Hint") {
        // Half a metre above the top of the 1.8 m capsule.
        ParticleSystem& sparkle = Stream(root, "Sparkles", Vec3(0, 2.3f, 0), 14);
        sparkle._spreadAngle = 70;
        sparkle._speed = Vec2(0.4f, 0.9f);
        sparkle._gravity = Vec3(0);
        sparkle._lifetime = Vec2(0.6f, 1.0f);
        sparkle._size = Vec2(0.16f, 0.02f);
        sparkle._startColor = pal::Of(pal::kSunflower);
        sparkle._endColor = pal::Tint(pal::kSunflower, -0.2f);
    } else if (booster == "Shield") {
        engine::GameObject& bubble = world.CreateObject("Bubble", &root.transform());
        bubble.transform().SetLocalPosition(Vec3(0, 0.95f, 0));
        // Stretches the 0.85 m sphere to a half height of 1.06 m. Around the centre at 0.95 m it
        // reaches from -0.11 to 2.01 m and so encloses the whole capsule.
        bubble.transform().SetLocalScale(Vec3(1, 1.25f, 1));
        auto& r = bubble.AddComponent<engine::MeshRenderer>();
        r._mesh = engine::Mesh::Make(kit::Sphere(0.85f, Color(1), 16, 10), "Shield");
        auto m = engine::Material::Toon(pal::Tint(pal::kCobalt, 0.45f), "Shield");
        // Rebuilds the tint channel by channel to give it an alpha of 0.3, which needs the
        // transparent blend mode below to show.
        m->SetColor(Color(pal::Tint(pal::kCobalt, 0.45f).r, pal::Tint(pal::kCobalt, 0.45f).g,
                          pal::Tint(pal::kCobalt, 0.45f).b, 0.3f));
        m->blend = engine::BlendMode::Transparent;
        m->SetColor("_EmissionColor", pal::Of(pal::kSky) * 0.25f);
        r._materials = {m};
        // Otherwise the see-through bubble would throw a shadow as big as itself around the
        // contestant.
        r._castShadows = false;
    }
}

void RegisterEffects(engine::Assets& assets) {
    assets.RegisterTemplate(std::string(kConfettiEffect), {"Confetti", BuildConfetti});
    assets.RegisterTemplate(std::string(kPaintBurstEffect), {"Paint Burst", BuildPaintBurst});
    assets.RegisterTemplate(std::string(kMuzzleFlashEffect), {"Muzzle Flash", BuildMuzzleFlash});
    assets.RegisterTemplate(std::string(kShotLine), {"Shot Line", BuildShotLine});
    // These names must match the branches of BuildBoosterEffect, so a new booster needs an entry
    // in both. The lambda keeps just the pointer, which stays valid after the loop because string
    // literals live as long as the program.
    for (const char* booster : {"JetPack", "Shoes", "Speed", "Strength", "Hint", "Shield"})
        assets.RegisterTemplate(BoosterEffectPath(booster), {fmt::format("{} Booster", booster),
                                                             [booster](engine::GameObject& root) {
                                                                 BuildBoosterEffect(root, booster);
                                                             }});
}

}  // namespace content

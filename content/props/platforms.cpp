/*
 * Builds the fading platform, the deadly goo floor and the moving platform. All three put their
 * surface at y = 0 of the root through SolidTop, so a scene places them by the height walked on.
 * The collider, the merged mesh and the game component sit on one root, and the component is given
 * pointers to the siblings it drives, which are therefore added first.
 */
#include "content/props/prop_kit.h"
#include "content/props/props.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_mover.h"
#include "engine/scene/assets.h"
#include "engine/scene/game_object.h"
#include "framework/anim/animation_sequence_steps.h"
#include "game/characters/platform_fade.h"
#include "game/characters/platform_kill.h"
#include "game/characters/platform_move.h"
#include "game/shell/game_constants.h"

namespace content::props {

namespace pal = palette;
using engine::Vec3;

namespace {

constexpr float kBlock = 3;          // metres across a platform
constexpr float kBlockDepth = 0.5f;  // metres

// A felt block, its top at y = 0, with a border of stitches in a second colour.
engine::MeshData Block(engine::Color body, engine::Color trim) {
    engine::MeshData m = engine::kit::BevelledBox({kBlock, kBlockDepth, kBlock}, 0.1f, body, 2);
    m.Transform(At({0, -kBlockDepth / 2, 0}));
    const engine::MeshData stitch = engine::kit::BevelledBox({0.3f, 0.03f, 0.1f}, 0.01f, trim, 1);
    for (int side = 0; side < 4; ++side)
        for (int i = 0; i < 5; ++i) {
            const float along = -1.0f + 0.5f * static_cast<float>(i);
            // The offset to the edge is applied first and the quarter turn second, so one row of
            // five stitches, from -1 to 1 m along and 1.28 m out, is repeated on all four sides.
            m.Append(stitch, At({0, 0.005f, 0}, {0, 90.0f * static_cast<float>(side), 0}) *
                                 At({along, 0, kBlock / 2 - 0.22f}));
        }
    return m;
}

void SolidTop(engine::GameObject& root, Vec3 size) {
    auto& box = root.AddComponent<engine::BoxCollider>();
    box._size = size;
    // Lowered by half its thickness, so the box's top face is at the root's origin whatever the
    // size.
    box._center = {0, -size.y / 2, 0};
}

}  // namespace

void BuildFadePlatform(engine::GameObject& root) {
    root.SetName("Fade Platform");
    SolidTop(root, {kBlock, kBlockDepth, kBlock});
    auto& renderer = Show(root, Block(pal::Of(pal::kTangerine), pal::Tint(pal::kTangerine, 0.7f)),
                          PaintMaterial(), "Fade Platform");
    auto& fade = root.AddComponent<Game::PlatformFade>();
    fade._renderer = &renderer;
    engine::Assets& assets = engine::Assets::Current();
    for (const char* path : {"Props/Sounds/Creak0", "Props/Sounds/Creak1", "Props/Sounds/Creak2"})
        if (auto* sound = assets.Load<DIderazodu::AudioConfig>(path))
            fade._sfxTrigger.emplace_back(sound);
}

void BuildKillFloor(engine::GameObject& root, engine::Vec2 size) {
    root.SetName("Goo");
    root.SetTag(std::string(Game::GameConstants::tagKill));
    SolidTop(root, {size.x, 0.4f, size.y});
    root.AddComponent<Game::PlatformKill>();
    // Bubbling tomato goo in a dark tray: a hazard reads by its lumps as well as its colour.
    engine::MeshData m =
        engine::kit::BevelledBox({size.x, 0.3f, size.y}, 0.08f, pal::Of(pal::kTomato), 1);
    m.Transform(At({0, -0.15f, 0}));
    // The tray's top is at -0.05 m, just under the goo's surface, and it shows as a 0.15 m border
    // all round.
    engine::MeshData tray = engine::kit::BevelledBox({size.x + 0.3f, 0.5f, size.y + 0.3f}, 0.1f,
                                                     pal::Tint(pal::kTomato, -0.55f), 1);
    m.Append(tray, At({0, -0.3f, 0}));
    engine::Random random(7);
    // One bubble for every two square metres: a 6 by 6 m floor gets 18.
    const int bubbles = static_cast<int>(size.x * size.y / 2);
    for (int i = 0; i < bubbles; ++i) {
        const float r = random.Range(0.12f, 0.4f);
        const engine::MeshData blob = engine::kit::Sphere(
            r, random.Chance(0.5f) ? pal::Tint(pal::kTomato, 0.35f) : pal::Of(pal::kTangerine), 8,
            5);
        // Squashed to 0.6 of its height and sunk by 0.35 of its radius, a bubble rises a quarter
        // of its radius above the goo: 0.1 m for the largest. The 0.4 m inset is that largest
        // radius, so none hangs over the edge; it needs both sides to be at least 0.8 m.
        m.Append(blob, At({random.Range(-size.x / 2 + 0.4f, size.x / 2 - 0.4f), -r * 0.35f,
                           random.Range(-size.y / 2 + 0.4f, size.y / 2 - 0.4f)},
                          Vec3(0), {1, 0.6f, 1}));
    }
    Show(root, std::move(m), PaintMaterial(), "Goo")._castShadows = false;
}

void BuildMovingPlatform(engine::GameObject& root, Vec3 travel, float seconds) {
    root.SetName("Moving Platform");
    SolidTop(root, {kBlock, kBlockDepth, kBlock});
    root.AddComponent<engine::PhysicsMover>();
    // A lime raft with ink chevrons that point the way it goes first.
    engine::MeshData m = Block(pal::Of(pal::kLime), pal::Tint(pal::kLime, 0.7f));
    // Only the level part of the travel steers the chevrons: {8, 0, 0} turns them 90 degrees,
    // while a straight lift has no heading and keeps them facing +z.
    const Vec3 flat{travel.x, 0, travel.z};
    const float heading = glm::length(flat) > 0 ? glm::degrees(std::atan2(flat.x, flat.z)) : 0.0f;
    const engine::MeshData bar =
        engine::kit::BevelledBox({0.7f, 0.04f, 0.16f}, 0.02f, pal::Of(pal::kInk), 1);
    // Two chevrons, each of two bars turned 45 degrees opposite ways so that they meet at the +z
    // end before the heading is applied.
    for (float z : {-0.6f, 0.3f})
        for (float side : {-1.0f, 1.0f})
            m.Append(bar, At({0, 0.02f, 0}, {0, heading, 0}) *
                              At({side * 0.24f, 0, z}, {0, side * 45.0f, 0}));
    Show(root, std::move(m), PaintMaterial(), "Moving Platform");

    auto& sequence = root.AddComponent<DIderazodu::AnimationSequence>();
    sequence._updateType = engine::UpdateType::Manual;  // advanced in the physics step only
    sequence._isAutoKill = false;
    // Endless there-and-back travel. The seconds cover one way only, so a platform given 4 s is
    // back at its start after 8 s, easing to a stop at both ends.
    sequence._loopCount = -1;
    sequence._loopType = engine::LoopType::Yoyo;
    auto& move = sequence.AddStep<DIderazodu::AnimationSequenceStepTransformMove>();
    move._value = travel;
    move._duration = seconds;
    move._ease = engine::Ease::InOutSine;
    root.AddComponent<Game::PlatformMove>()._animationSequence = &sequence;
}

}  // namespace content::props

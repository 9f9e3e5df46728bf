/*
 * Builds the candy game's props: a toffee disc for each shape, two sets of breakable segments
 * along its outline, and the wedges and crumbs a break leaves. ShapeOutline gives a closed line of
 * flat points, OutlineOnCandy lays it on the disc, and Runs chops it into the pieces that BuildCut
 * turns into meshes and press boxes. RegisterDalgonaCandies files the builders and sounds under
 * string paths. The builders find one another through those paths, so registration has to come
 * before a candy is built.
 */
#include "content/minigames/dalgona/dalgona_candies.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "content/minigames/dalgona/dalgona_set.h"
#include "content/minigames/dalgona/dalgona_sounds.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/core/random.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/particle_system.h"
#include "engine/scene/assets.h"
#include "engine/scene/builder.h"
#include "framework/audio/audio_config.h"
#include "game/minigames/dalgona/dalgona_candy.h"
#include "game/shell/config/config_asset.h"

namespace content {

namespace dalgona {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Puts perEdge points on each edge, beginning at the edge's own corner. k / perEdge stays below 1,
// so no corner is added twice: 3 corners at 12 per edge give 36 points.
std::vector<engine::Vec2> Polygon(std::span<const engine::Vec2> corners, int perEdge) {
    std::vector<engine::Vec2> out;
    for (size_t i = 0; i < corners.size(); ++i)
        for (int k = 0; k < perEdge; ++k)
            out.push_back(glm::mix(corners[i], corners[(i + 1) % corners.size()],
                                   static_cast<float>(k) / static_cast<float>(perEdge)));
    return out;
}
}  // namespace

// Returns points clockwise from the top, y up and roughly unit size. The first point is not
// repeated at the end, so callers join the last one back to it. Numbers outside 0 to 2 get the
// heart.
std::vector<engine::Vec2> ShapeOutline(int shape) {
    std::vector<engine::Vec2> out;
    switch (shape) {
        case 0:
            for (int i = 0; i < 48; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 48;
                out.push_back(0.92f * engine::Vec2(std::sin(a), std::cos(a)));
            }
            return out;
        case 1: {
            std::vector<engine::Vec2> corners;
            for (int i = 0; i < 3; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 3;
                corners.push_back(engine::Vec2(std::sin(a), std::cos(a) - 0.12f));
            }
            return Polygon(corners, 12);
        }
        case 2: {
            std::vector<engine::Vec2> corners;
            for (int i = 0; i < 10; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 10;
                const float r = i % 2 ? 0.5f : 1.0f;
                corners.push_back(r * engine::Vec2(std::sin(a), std::cos(a)));
            }
            return Polygon(corners, 4);
        }
        default:
            for (int i = 0; i < 48; ++i) {
                const float t = 2 * kPi * static_cast<float>(i) / 48;
                // The exponent is a whole number, so pow keeps a negative sine's sign and the left
                // half mirrors the right.
                const float x = 16 * std::pow(std::sin(t), 3.0f);
                const float y =
                    13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
                // Scales to about unit size: the notch (y = 5) lands at 7.5 / 17.5 = 0.43 and the
                // bottom tip (y = -17) at -0.83.
                out.push_back(engine::Vec2(x, y + 2.5f) / 17.5f);
            }
            return out;
    }
}

}  // namespace dalgona

namespace {

using namespace engine;
using set::Pose;

void BuildCrumbs(GameObject& root);
namespace pal = palette;

// Indexed by cut. The loops in BuildCandy and RegisterDalgonaCandies stop at 2, so a new entry
// needs them changed too.
constexpr int kCuts[] = {10, 12};     // segments in each cut of an outline
constexpr float kBodyHeight = 0.05f;  // metres: the candy's thickness
constexpr float kGap = 0.012f;        // metres left between two segments
constexpr float kTapWidth = 0.18f;    // metres: a segment's press area across the line

// The outline, scaled onto the candy (x right, z away from the player).
std::vector<Vec3> OutlineOnCandy(int shape) {
    std::vector<Vec3> out;
    for (Vec2 p : dalgona::ShapeOutline(shape))
        out.push_back(Vec3(p.x, 0, p.y) * dalgona::kOutline);
    return out;
}

// Splits the closed outline into `count` runs of equal length, the first starting `phase` of a
// run along.
std::vector<std::vector<Vec3>> Runs(const std::vector<Vec3>& outline, int count, float phase) {
    // at[i] is the distance along the line to point i; one extra entry covers the closing edge, so
    // the last is the perimeter.
    std::vector<float> at{0};
    for (size_t i = 0; i < outline.size(); ++i)
        at.push_back(at.back() + glm::distance(outline[i], outline[(i + 1) % outline.size()]));
    const float total = at.back(), step = total / static_cast<float>(count);
    auto point = [&](float s) {
        // Wraps distances past the end: at phase 0.5 the last run starts half a step before the
        // outline closes and ends half a step after.
        s = std::fmod(s + total, total);
        size_t i = 0;
        while (i + 1 < at.size() - 1 && at[i + 1] < s) ++i;
        // The search stops at the closing edge, which needs the modulo below. The minimum divisor
        // keeps coinciding points from dividing by zero.
        const float t = (s - at[i]) / std::max(1e-6f, at[i + 1] - at[i]);
        return glm::mix(outline[i], outline[(i + 1) % outline.size()], t);
    };
    std::vector<std::vector<Vec3>> runs;
    for (int k = 0; k < count; ++k) {
        // Half a gap comes off each end, so run 0 at phase 0 covers 0.006 to step - 0.006. A step
        // must stay longer than kGap or the run turns back on itself.
        const float from = (static_cast<float>(k) + phase) * step + kGap * 0.5f;
        const float to = (static_cast<float>(k + 1) + phase) * step - kGap * 0.5f;
        std::vector<Vec3> run;
        constexpr int kPieces = 4;
        for (int j = 0; j <= kPieces; ++j)
            run.push_back(point(from + (to - from) * static_cast<float>(j) / kPieces));
        runs.push_back(std::move(run));
    }
    return runs;
}

// Places a box that is long in z on the line from a to b, raised by y. The yaw is measured from
// +z, so a piece running along +x gets 90 degrees.
Mat4 Along(Vec3 a, Vec3 b, float y) {
    const Vec3 d = b - a;
    const float yaw = glm::degrees(std::atan2(d.x, d.z));
    return Pose((a + b) * 0.5f + Vec3(0, y, 0), Vec3(0, yaw, 0));
}

void BuildCut(GameObject& root, int shape, int cut) {
    const Template* crumbs = Assets::Current().LoadTemplate(kCandyCrumbs);
    std::vector<Ref<DIderazodu::AudioConfig>> snaps;
    for (int v = 0; v < 3; ++v)
        snaps.push_back(
            Game::LoadConfigAsset<DIderazodu::AudioConfig>(fmt::format("Audio/Dalgona/Snap{}", v)));
    int n = 0;
    for (const auto& run : Runs(OutlineOnCandy(shape), kCuts[cut], cut * 0.5f)) {
        // Where a broken segment was, its gap takes presses and does nothing with them.
        ObjectBuilder gap = Build(fmt::format("Gap {}", n), &root.transform());
        gap.Tag("Gap").At(run[run.size() / 2]);
        ObjectBuilder segment = Build(fmt::format("Segment {}", n), &root.transform());
        segment.Tag("Segment").At(run[run.size() / 2]);
        const Vec3 centre = run[run.size() / 2];
        MeshData look;
        // n advances only here, after both names have used it, so a gap and its segment share a
        // number.
        const Color c =
            n++ % 2 ? pal::Tint(pal::kTangerine, 0.25f) : pal::Tint(pal::kTangerine, 0.4f);
        for (size_t i = 0; i + 1 < run.size(); ++i) {
            const Vec3 a = run[i] - centre, b = run[i + 1] - centre;
            const float length = glm::distance(a, b);
            look.Append(kit::BevelledBox(Vec3(0.05f, 0.03f, length + 0.02f), 0.01f, c, 1),
                        Along(a, b, kBodyHeight + 0.012f));
            // Heights decide what a press from above meets first: the segment's box reaches 0.12,
            // the gap's 0.06 and the candy body's 0.05. A standing segment covers its gap, and the
            // gap in turn covers the body.
            auto& box = segment.Child("Press").Tag("Segment").Add<BoxCollider>();
            box._size = Vec3(kTapWidth, 0.08f, length + 0.01f);
            const Vec3 d = b - a;
            const Vec3 mid = (a + b) * 0.5f;
            const Vec3 turn(0, glm::degrees(std::atan2(d.x, d.z)), 0);
            box.transform().SetLocalPosition(mid + Vec3(0, kBodyHeight + 0.03f, 0));
            box.transform().SetLocalEulerAngles(turn);
            auto& hole = gap.Child("Press").Tag("Gap").Add<BoxCollider>();
            hole._size = Vec3(kTapWidth, 0.04f, length + 0.01f);
            hole.transform().SetLocalPosition(mid + Vec3(0, kBodyHeight - 0.01f, 0));
            hole.transform().SetLocalEulerAngles(turn);
        }
        set::Show("Look", std::move(look), &segment.transform());
        segment.With<Game::Dalgona_Segment>([&](Game::Dalgona_Segment& s) {
            s.breakVfx = crumbs;
            s.breakSfx = snaps;
        });
    }
}

// The disc of honeycomb toffee with its lip and the shape pressed into it, its press area a few
// overlapping boxes that follow the round edge.
void BuildCandy(GameObject& root, int shape) {
    MeshData disc =
        kit::Cylinder(dalgona::kCandyRadius, kBodyHeight, pal::Tint(pal::kSunflower, -0.12f), 40);
    disc.Transform(Pose(Vec3(0, kBodyHeight * 0.5f, 0)));
    disc.Append(
        kit::Torus(dalgona::kCandyRadius - 0.02f, 0.025f, pal::Tint(pal::kTangerine, 0.1f), 40, 6),
        Pose(Vec3(0, kBodyHeight, 0)));
    // The groove that the segments sit in: darker, so a broken piece leaves a clear gap.
    const auto outline = OutlineOnCandy(shape);
    // The groove is 0.07 wide against a segment's 0.05 and its top is lower, 0.054 against 0.077.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec3 a = outline[i], b = outline[(i + 1) % outline.size()];
        disc.Append(kit::BevelledBox(Vec3(0.07f, 0.006f, glm::distance(a, b) + 0.01f), 0,
                                     pal::Tint(pal::kTangerine, -0.45f)),
                    Along(a, b, kBodyHeight + 0.001f));
    }
    auto& shown = root.AddComponent<MeshRenderer>();
    shown._mesh = Mesh::Make(std::move(disc), "Candy");
    shown._materials = {set::SetMaterial()};
    // Half a square's diagonal is 0.997 of the radius, so its corners stay just inside the rim.
    // The four turns spread 16 corners evenly, and between them the boxes still reach about 0.85
    // of the radius.
    for (int k = 0; k < 4; ++k) {
        auto& box = Build("Body", &root.transform())
                        .Tag("Tool")
                        .Rotated(Vec3(0, k * 22.5f, 0))
                        .Add<BoxCollider>();
        box._size = Vec3(dalgona::kCandyRadius * 1.41f, kBodyHeight, dalgona::kCandyRadius * 1.41f);
        box._center = Vec3(0, kBodyHeight * 0.5f, 0);
    }
    root.SetTag("Tool");
    auto& candy = root.AddComponent<Game::Dalgona_Candy>();
    // The position in prefab is the cut number, so the order matters.
    for (int cut = 0; cut < 2; ++cut)
        candy.prefab.push_back(Assets::Current().LoadTemplate(DalgonaCutPath(shape, cut)));
    candy.breakVfx = Assets::Current().LoadTemplate(kCandyShards);
    candy.breakSfx = {Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/Dalgona/Crack")};
}

// The broken candy: wedges of toffee lying a little apart where the candy was, and the crumbs.
// The effect comes turned -90 degrees about x; its flat part turns back.
void BuildShards(GameObject& root) {
    MeshData shards;
    // The fixed seed gives the same pieces on each build, provided the random draws keep their
    // number and order.
    Random random(29);
    constexpr int kWedges = 7;
    for (int k = 0; k < kWedges; ++k) {
        // Each wedge draws both bounds afresh, so neighbours share no exact edge. The nominal 51.4
        // degrees becomes 35.4 to 67.4.
        const float a0 = 360.0f * static_cast<float>(k) / kWedges + random.Range(-8.0f, 8.0f);
        const float a1 = 360.0f * static_cast<float>(k + 1) / kWedges + random.Range(-8.0f, 8.0f);
        std::vector<Vec2> wedge{{0, 0}};
        for (int i = 0; i <= 4; ++i) {
            const float a = glm::radians(glm::mix(a0, a1, static_cast<float>(i) / 4));
            wedge.push_back(dalgona::kCandyRadius * 0.85f * Vec2(std::sin(a), std::cos(a)));
        }
        MeshData piece = kit::Extrude(wedge, kBodyHeight, pal::Tint(pal::kSunflower, -0.12f));
        const float mid = glm::radians((a0 + a1) * 0.5f);
        const Vec3 push = 0.035f * Vec3(std::sin(mid), 0, std::cos(mid));
        shards.Append(piece,
                      Pose(push + Vec3(0, kBodyHeight, 0), Vec3(90, random.Range(-6.0f, 6.0f), 0)));
    }
    ObjectBuilder flat = Build("Shards", &root.transform());
    flat.Rotated(Vec3(90, 0, 0));
    set::Show("Toffee", std::move(shards), &flat.transform());
    // The crumbs hang from the root, not from the turned-back part, so they keep the effect's own
    // rotation.
    BuildCrumbs(root);
}

// Pass 0 makes 14 larger, faster crumbs and pass 1 makes 24 finer, slower, paler specks.
void BuildCrumbs(GameObject& root) {
    for (int k = 0; k < 2; ++k) {
        auto& p = Build(k ? "Dust" : "Crumbs", &root.transform()).Add<ParticleSystem>();
        p._burst = k ? 24 : 14;
        p._duration = 0.1f;
        p._speed = k ? Vec2(0.3f, 0.9f) : Vec2(0.6f, 1.6f);
        p._lifetime = Vec2(0.4f, 0.8f);
        p._gravity = Vec3(0, -4, 0);
        p._drag = 2;
        p._size = k ? Vec2(0.025f, 0.005f) : Vec2(0.04f, 0.02f);
        p._startColor = pal::Tint(pal::kSunflower, k ? 0.3f : -0.1f);
        p._endColor = pal::Tint(pal::kTangerine, 0.2f);
    }
}

// make is copied into the factory and called when that runs, not here. The prefix must match the
// paths spelled out in the LoadConfigAsset calls.
void RegisterSound(Assets& assets, const std::string& name,
                   std::function<std::shared_ptr<const AudioClip>()> make) {
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/Dalgona/" + name, [make] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        config->_type = DIderazodu::AudioType::Sound;
        return config;
    });
}

}  // namespace

// Registration and loading share these two functions; shape 2 with cut 0 gives Dalgona/Cut/2/0.
std::string DalgonaCandyPath(int shape) { return fmt::format("Dalgona/Candy/{}", shape); }
std::string DalgonaCutPath(int shape, int cut) {
    return fmt::format("Dalgona/Cut/{}/{}", shape, cut);
}

void RegisterDalgonaCandies(Assets& assets) {
    for (int v = 0; v < 3; ++v)
        RegisterSound(assets, fmt::format("Snap{}", v), [v] { return sounds::SugarSnap(v); });
    RegisterSound(assets, "Crack", sounds::CandyCrack);
    assets.RegisterTemplate(kCandyCrumbs, Template{"Crumbs", BuildCrumbs});
    assets.RegisterTemplate(kCandyShards, Template{"Broken Candy", BuildShards});
    // The builders capture shape and cut by value, so each keeps its own numbers.
    for (int shape = 0; shape < dalgona::kShapes; ++shape) {
        for (int cut = 0; cut < 2; ++cut)
            assets.RegisterTemplate(
                DalgonaCutPath(shape, cut),
                Template{"Cut", [shape, cut](GameObject& root) { BuildCut(root, shape, cut); }});
        assets.RegisterTemplate(
            DalgonaCandyPath(shape),
            Template{"Candy", [shape](GameObject& root) { BuildCandy(root, shape); }});
    }
}

}  // namespace content

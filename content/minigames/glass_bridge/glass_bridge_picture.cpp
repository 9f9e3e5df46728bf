#include "content/minigames/glass_bridge/glass_bridge_picture.h"

#include "content/minigames/glass_bridge/glass_bridge_set.h"
#include "content/minigames/picture_booth.h"
#include "content/minigames/set_kit.h"
#include "content/palette.h"
#include "engine/render/mesh_kit.h"

namespace content {

namespace {

using namespace engine;
using namespace glass_bridge;
namespace pal = palette;

constexpr int kShownRows = 5;
constexpr float kFloorBelow = 14;  // metres: deep enough to read as a drop in a small picture

// One pane in a sunflower rim; `glow` is the green of the preview.
void AddPane(MeshData& mesh, Vec3 at, bool glow) {
    const Color glass = glow ? pal::Of(pal::kLime) : pal::Tint(pal::kSky, 0.55f);
    mesh.Append(
        kit::BevelledBox(Vec3(kPaneWidth - 0.1f, 0.06f, kPaneLength - 0.1f), 0.02f, glass, 1),
        set::Pose(at));
    const Color rim = pal::Of(pal::kSunflower);
    for (float side : {-1.0f, 1.0f}) {
        mesh.Append(kit::BevelledBox(Vec3(0.1f, 0.1f, kPaneLength), 0.02f, rim, 1),
                    set::Pose(at + Vec3(side * kPaneWidth * 0.5f, 0.02f, 0)));
        mesh.Append(kit::BevelledBox(Vec3(kPaneWidth, 0.1f, 0.1f), 0.02f, rim, 1),
                    set::Pose(at + Vec3(0, 0.02f, side * kPaneLength * 0.5f)));
    }
}

// The start deck's edge, the rows (one wrong pane already broken), the floor far below and the
// arch at the end.
void DressBridge(Transform& booth) {
    MeshData set;
    set.Append(kit::BevelledBox(Vec3(8, 1, 3), 0.1f, pal::Tint(pal::kGrape, -0.2f), 1),
               set::Pose(Vec3(0, -0.5f, -2.6f)));
    for (int x = 0; x < 4; ++x)
        set.Append(
            kit::Plane(Vec2(1.9f), x % 2 ? pal::Tint(pal::kGrape, 0.45f) : pal::Of(pal::kCream)),
            set::Pose(Vec3(-3 + x * 2.0f, 0.01f, -2.1f)));
    const bool safeLeft[kShownRows] = {false, true, true, false, true};
    for (int row = 0; row < kShownRows; ++row)
        for (float side : {-1.0f, 1.0f}) {
            const bool safe = safeLeft[row] == (side < 0);
            if (row == 1 && !safe) continue;  // a wrong guess: only the rim's air is left
            AddPane(set, Vec3(side * kLineX, 0, 1.2f + 4.0f * row), row < 3 && safe);
        }
    for (int x = -10; x < 10; ++x)
        for (int z = -4; z < 22; ++z)
            set.Append(kit::Plane(Vec2(3), (x + z) % 2 ? pal::Tint(pal::kTomato, 0.2f)
                                                       : pal::Tint(pal::kCream, -0.05f)),
                       set::Pose(Vec3(x * 3.0f + 1.5f, -kFloorBelow, z * 3.0f)));
    // The start deck's legs, down to the floor.
    for (float side : {-1.0f, 1.0f})
        set.Append(kit::BevelledBox(Vec3(0.8f, kFloorBelow, 0.8f), 0.1f, pal::Of(pal::kCobalt), 1),
                   set::Pose(Vec3(side * 3.3f, -kFloorBelow * 0.5f - 1, -2.6f)));
    const float archZ = 4.0f * kShownRows + 2;
    for (float side : {-1.0f, 1.0f})
        set.Append(kit::Cylinder(0.35f, 5, pal::Of(pal::kSunflower), 12),
                   set::Pose(Vec3(side * 3.6f, 2.5f, archZ)));
    set.Append(kit::BevelledBox(Vec3(7.6f, 1.2f, 0.3f), 0.2f, pal::Of(pal::kGrape), 1),
               set::Pose(Vec3(0, 4.6f, archZ)));
    set::Show("Bridge", std::move(set), &booth);
}

}  // namespace

const Sprite& GlassBridgePicture(Engine& engine) {
    BoothShot shot;
    shot.eye = Vec3(4.5f, 4.5f, -6);
    shot.target = Vec3(0, -1.2f, 9);
    shot.fieldOfView = 48;
    shot.background = pal::Tint(pal::kSky, 0.25f);
    static const Sprite s_picture = TakeBoothPicture(engine, DressBridge, shot);
    return s_picture;
}

}  // namespace content

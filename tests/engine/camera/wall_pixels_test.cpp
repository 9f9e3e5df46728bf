// Real pixels: the orbiting camera keeps its player in sight when a wall stands behind them.
#include <gtest/gtest.h>

#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

using OrbitPixels = RenderTest;

// Each call builds a new mesh, so the player and the wall don't share one.
std::shared_ptr<Mesh> Cube() { return Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1)), "Cube"); }

TEST_F(OrbitPixels, WallBehindThePlayerDoesNotHideThem) {
    Time::SetTargetFrameRate(50);
    Camera& cam = AddCamera(Vec3(0, 5, -10), Vec3(0));
    cam.gameObject().AddComponent<CameraBrain>();
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(30), Color(1))),
            Material::Unlit(Color(0.3f, 0.3f, 0.3f, 1)), Vec3(0));
    MeshRenderer& player = AddMesh("Player", Cube(), Material::Unlit(Color(1, 0, 0, 1)),
                                   Vec3(0, 1, 0), Vec3(0.8f, 2, 0.8f));
    GameObject& wall = AddMesh("Wall", Cube(), Material::Unlit(Color(0, 0, 1, 1)),
                               Vec3(0, 2, -3.5f), Vec3(8, 4, 0.4f))
                           .gameObject();
    // Only the wall is given a collider here; the floor and the player are set up with a mesh
    // alone.
    wall.AddComponent<BoxCollider>();

    GameObject& o = world().CreateObject("Orbit");
    FreeLookCamera& orbit = o.AddComponent<FreeLookCamera>();
    orbit._follow = &player.transform();
    orbit._lookAtOffset = {0, 0.5f, 0};
    orbit._rigs = {{{6, 3}, {3, 7}, {0.6f, 5}}};
    // The pass without avoidance comes first and proves that the wall really blocks the view.
    // Without it, the second pass could succeed merely because the wall stood out of the way.
    for (bool avoid : {false, true}) {
        orbit._avoidWalls = avoid;
        // Called again after the flag changes, so the second pass doesn't just carry on from where
        // the first left the camera.
        orbit.PlaceBehindTarget();
        Frames(2);
        const Image img = Shot();
        // Unlit materials keep light out of the result: at the centre a high blue value means the
        // wall and a high red one the player.
        const glm::u8vec4 centre = img.At(kSize.x / 2, kSize.y / 2);
        if (avoid) {
            EXPECT_GT(centre.r, 200) << "the player shows in the middle";
            EXPECT_LT(centre.b, 30);
        } else {
            EXPECT_GT(centre.b, 200) << "unchecked, the camera sits beyond the wall";
        }
    }
}

}  // namespace
}  // namespace engine::testing

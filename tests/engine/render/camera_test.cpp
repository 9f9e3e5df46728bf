/*
 * Projects world points through a camera and checks that screen, viewport and ray conversions
 * agree with each other, in perspective and orthographic mode. It then checks how the main camera
 * is chosen as tags, depths, targets and active state change, and that a renderer with no device
 * runs frames but draws and captures nothing. The tests share one fixture type, which supplies the
 * engine and an initially unposed world.
 */
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace engine::testing {
namespace {

using CameraConversions = EngineTest;

TEST_F(CameraConversions, ScreenWorldAndViewportAgreeBothWays) {
    // The size comes before any conversion, because the expected centre (800, 450) and the
    // viewport scaling below both follow from 1600 by 900.
    engine.Module<Renderer>().SetHeadlessScreenSize({1600, 900});
    GameObject& o = world().CreateObject("Camera");
    o.transform().SetPosition(Vec3(1, 2, -8));
    o.transform().LookAt(Vec3(0, 1, 0));
    Camera& cam = o.AddComponent<Camera>();
    for (bool ortho : {false, true}) {
        cam._orthographic = ortho;
        const Vec3 points[] = {{0, 1, 0}, {2, -1, 3}, {-3, 4, 1}};
        for (Vec3 p : points) {
            const Vec3 s = cam.WorldToScreenPoint(p);
            const Vec3 back = cam.ScreenToWorldPoint(s);
            EXPECT_NEAR(glm::distance(back, p), 0, 1e-3f) << "ortho " << ortho << " at " << p.x;
            const Vec3 v = cam.WorldToViewportPoint(p);
            EXPECT_NEAR(v.x * 1600, s.x, 1e-2f);
            EXPECT_NEAR(v.y * 900, s.y, 1e-2f);
            // A ray through the point's screen position passes through the point.
            const Ray ray = cam.ScreenPointToRay(Vec2(s));
            // The dot product is the distance along the ray to the spot nearest p, which holds
            // only if the direction has unit length.
            const Vec3 onRay = ray.origin + ray.direction * glm::dot(p - ray.origin, ray.direction);
            EXPECT_NEAR(glm::distance(onRay, p), 0, 1e-3f) << "ortho " << ortho;
        }
        // What it looks at is in the middle of the screen, in front of it.
        const Vec3 centre = cam.WorldToScreenPoint(Vec3(0, 1, 0));
        EXPECT_NEAR(centre.x, 800, 0.1f);
        EXPECT_NEAR(centre.y, 450, 0.1f);
        // The target lies on the view axis, so its depth equals the straight distance: the offset
        // (1, 1, -8) gives sqrt(66), about 8.12.
        EXPECT_NEAR(centre.z, glm::distance(Vec3(1, 2, -8), Vec3(0, 1, 0)), 1e-3f);
    }
    // A point up and to the right in the world is up and to the right on the screen.
    cam._orthographic = false;
    const Vec3 upRight = cam.WorldToScreenPoint(cam.transform().TransformPoint(Vec3(1, 1, 10)));
    EXPECT_GT(upRight.x, 800);
    EXPECT_GT(upRight.y, 450);
}

TEST_F(CameraConversions, MainCameraIsTaggedOrLowestScreenCamera) {
    GameObject& a = world().CreateObject("A");
    a.AddComponent<Camera>()._depth = 5;
    GameObject& b = world().CreateObject("B");
    b.AddComponent<Camera>()._depth = 1;
    GameObject& rt = world().CreateObject("Thumb");
    Camera& thumb = rt.AddComponent<Camera>();
    thumb._depth = -3;
    thumb._targetTexture = RenderTexture::Make(8, 8);
    // The thumbnail camera has the lowest depth, -3, but draws to a texture, so it is passed over
    // and 1 beats 5.
    EXPECT_EQ(&Camera::main()->gameObject(), &b);
    a.SetTag("MainCamera");
    EXPECT_EQ(&Camera::main()->gameObject(), &a);
    a.SetActive(false);
    // An inactive object's tag no longer counts, and the choice falls back to depth.
    EXPECT_EQ(&Camera::main()->gameObject(), &b);
}

TEST_F(CameraConversions, HeadlessRendererDrawsNothing) {
    GameObject& o = world().CreateObject("Camera");
    o.AddComponent<Camera>();
    Frames(3);
    EXPECT_EQ(engine.Module<Renderer>().stats().drawCalls, 0);
    EXPECT_FALSE(engine.Module<Renderer>().Capture());
    EXPECT_EQ(engine.Module<Renderer>().deviceName(), "");
}

}  // namespace
}  // namespace engine::testing

/*
 * Tests the free camera, the light direction written to materials, the scroll texture report and
 * the wandering lights, each in an engine world with a target of 60 frames a second. The
 * components are driven by direct calls, by running time and, for the camera, by pushed mouse
 * events. Results are read from transforms, material properties, public fields and captured log
 * lines. Several steps build on the state left by earlier ones, so their order within a test
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "game/characters/camera_controller.h"
#include "game/characters/light_rotation.h"
#include "game/characters/materials_light_direction_reset.h"
#include "game/characters/texture_scroll_debugger.h"
#include "tests/support/engine_fixture.h"

namespace {

using engine::Vec3;
using engine::Vec4;

class SceneArtTest : public engine::testing::EngineTest {
protected:
    SceneArtTest() { engine::Time::SetTargetFrameRate(60); }
};

TEST_F(SceneArtTest, TheFreeCameraFliesOverTheGroundAndNeverTipsOver) {
    struct Case {
        const char* name;
        Vec3 euler;
        CameraController::Axes axes;
        Vec3 moved;  // metres, after one second
    };
    // The camera flies at 10 m/s in the ground plane. Turned by 90 degrees its right is -z, and
    // looking straight down its forward has no horizontal part, so it stays where it is. The wheel
    // lifts 5 m per unit, so 2 gives 10.
    const Case cases[] = {
        {"forward, level", {0, 0, 0}, {.vertical = 1}, {0, 0, 10}},
        {"right, turned 90", {0, 90, 0}, {.horizontal = 1}, {0, 0, -10}},
        {"forward, looking straight down", {90, 0, 0}, {.vertical = 1}, {0, 0, 0}},
        {"wheel lifts by itself", {0, 0, 0}, {.scrollWheel = 2}, {0, 10, 0}},
    };
    for (const Case& c : cases) {
        engine::GameObject& g = world().CreateObject("Camera");
        g.transform().SetEulerAngles(c.euler);
        auto& cam = g.AddComponent<CameraController>();
        Frames(1);
        // The start is read after the first frame, so only the move made by Steer is compared.
        const Vec3 from = g.transform().position();
        cam.Steer(c.axes, 1);
        EXPECT_NEAR(glm::distance(g.transform().position() - from, c.moved), 0, 1e-3f) << c.name;
        world().DestroyImmediate(g);
    }

    engine::GameObject& g = world().CreateObject("Camera");
    auto& cam = g.AddComponent<CameraController>();
    Frames(1);
    // Pitch carries over from one call to the next. Negative mouseY tips the view down, towards
    // +90, and the last pull is long enough to run into that limit.
    for (float mouseY : {-5.0f, 40.0f, -90.0f}) {
        cam.Steer({.mouseY = mouseY, .secondaryHeld = true}, 0.5f);
        EXPECT_GE(cam.pitch, -90);
        EXPECT_LE(cam.pitch, 90);
    }
    EXPECT_EQ(cam.pitch, 90) << "a long pull down stops looking straight down";
    const float yaw = cam.yaw;
    cam.Steer({.mouseX = 3}, 1);
    EXPECT_EQ(cam.yaw, yaw) << "turns only while the secondary button is held";

    // The same from the mouse itself: the right button held while it moves, then the wheel.
    engine::Input& input = engine::Input::Current();
    const float height = g.transform().position().y;
    // The first move only sets a known pointer position. With the button already down, the later
    // move from 500 to 600 is then a clean drag of 100 to the right.
    input.Push(engine::MouseMoveEvent{engine::Vec2(500, 500)});
    input.Push(engine::MouseButtonEvent{1, true});
    Frames(1);
    input.Push(engine::MouseMoveEvent{engine::Vec2(600, 500)});
    Frames(1);
    EXPECT_GT(cam.yaw, yaw) << "a drag to the right with the right button turns right";
    input.Push(engine::MouseButtonEvent{1, false});
    input.Push(engine::MouseWheelEvent{1});
    Frames(1);
    // The same 5 m per unit as in the table, although this step lasts one frame and that one a
    // full second: the lift does not depend on elapsed time.
    EXPECT_NEAR(g.transform().position().y - height, engine::Input::kWheelPerNotch * 5, 1e-4f);
}

TEST_F(SceneArtTest, EachSceneGetsItsLightDirectionAndTheDefaultComesBack) {
    auto lit = engine::Material::Toon(engine::Color(1), "Lit");
    lit->SetVector("_LightDirection", Vec4(0));
    auto plain = engine::Material::Toon(engine::Color(1), "Plain");  // no such property
    auto flat = engine::Material::Unlit(engine::Color(1), "Flat");
    flat->SetVector("_LightDirection", Vec4(0));
    auto& renderer = world().CreateObject("Prop").AddComponent<engine::MeshRenderer>();
    // "lit" is listed twice to show that a shared material is collected once.
    renderer._materials = {lit, plain, flat, lit};

    engine::GameObject& g = world().CreateObject("Lights");
    const std::string scene = world().activeScene().name();
    {
        // The target shader and the directions are filled in while the scope is open, so the
        // component has them before its first frame. Two entries name the same scene to show which
        // one counts.
        engine::World::BuildScope build(world());
        auto& reset = g.AddComponent<MaterialsLightDirectionReset>();
        reset.targetShader1 = engine::ShaderKind::Toon;
        reset.sceneLightDirections = {{scene, Vec4(1, 2, 3, 4)}, {scene, Vec4(9, 9, 9, 9)}};
    }
    auto& reset = *g.GetComponent<MaterialsLightDirectionReset>();
    engine::LogCapture log;
    // The component finds the materials and applies the direction by itself within this time; the
    // test makes no call for it.
    RunSeconds(0.6);
    // The two are "lit" and "plain": collecting goes by shader, so "plain" is in the list even
    // though it lacks the property. "flat" has the property but the wrong shader, and keeps its
    // zero vector.
    EXPECT_EQ(reset.materials.size(), 2u) << "each toon material once, the unlit one left";
    EXPECT_EQ(lit->GetVector("_LightDirection"), Vec4(1, 2, 3, 4)) << "the first entry wins";
    EXPECT_FALSE(plain->HasProperty("_LightDirection")) << "skipped, not given the property";
    EXPECT_EQ(flat->GetVector("_LightDirection"), Vec4(0));

    // A scene name without an entry falls back to the default direction.
    reset.ApplyLightDirectionToMaterials("Elsewhere");
    EXPECT_EQ(lit->GetVector("_LightDirection"), Vec4(90, 270, -270, 0));
    EXPECT_TRUE(log.Contains(
        "Áp dụng giá trị _LightDirection mặc định cho scene Elsewhere: (90.00, 270.00, -270.00, "
        "0.00)"));
    // The material already holds the default at this point, so another value is written first;
    // otherwise the unload check would pass even if nothing was restored.
    lit->SetVector("_LightDirection", Vec4(5));
    reset.OnSceneUnloaded(world().activeScene().info());
    EXPECT_EQ(lit->GetVector("_LightDirection"), Vec4(90, 270, -270, 0));
}

TEST_F(SceneArtTest, WithoutShadersTheLightDirectionSearchWarnsAndManagesNothing) {
    auto& reset = world().CreateObject("Lights").AddComponent<MaterialsLightDirectionReset>();
    engine::LogCapture log;
    // With neither target shader set, the search logs a single warning and leaves the material
    // list empty.
    reset.FindMaterialsUsingShadersAndSetLightDirection();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("Cả hai Shader mục tiêu chưa được gán."));
    EXPECT_TRUE(reset.materials.empty());
}

TEST_F(SceneArtTest, TheScrollDebuggerNamesTheTextureOnShow) {
    auto& debug = world().CreateObject("Screen").AddComponent<TextureScrollDebugger>();
    {
        // The capture lives in its own block, so the error for the missing material is counted
        // apart from the later report.
        engine::LogCapture log;
        debug.DebugCurrentTexture();
        EXPECT_TRUE(log.Contains("Scroll Material is not assigned!"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    }
    debug.scrollMaterial = engine::Material::Unlit(engine::Color(1));
    debug.scrollMaterial->SetFloat("_ScrollSpeedY", 0.5f);
    // The engine clock may already be past zero, so only the remaining time is run, to land on 7.5
    // s. Speed 0.5 times 7.5 s is 3.75, which is reported as texture 3.
    RunSeconds(7.5 - engine::Time::timeAsDouble());
    ASSERT_NEAR(engine::Time::timeAsDouble(), 7.5, 0.02);
    engine::LogCapture log;
    debug.DebugCurrentTexture();
    EXPECT_TRUE(log.Contains("Current Texture: Extra Texture 3"));
}

TEST_F(SceneArtTest, WanderingLightsTurnTowardPointsBelowTheirCentre) {
    engine::GameObject& lamp = world().CreateObject("Lamp");
    lamp.transform().SetPosition({0, 8, 0});
    auto& light = lamp.AddComponent<engine::Light>();
    auto& wander = world().CreateObject("Wander").AddComponent<LightRotation>();
    // The empty slot must be tolerated. It still receives a point, which keeps lights and points
    // matched by index.
    wander.lightsToAffect = {&light, nullptr};
    // Equal limits take the chance out of the speed: 30 degrees a second. After one second the
    // turn may therefore reach 30, plus 1 of slack.
    wander.minRotationSpeed = wander.maxRotationSpeed = 30;
    // The points are random, so many draws are checked against the rule that each lies within 5 of
    // the centre and not above it.
    for (int i = 0; i < 200; ++i) {
        const Vec3 p = wander.GetRandomPointInLowerCircle();
        EXPECT_LE(p.y, 0);
        EXPECT_LE(glm::length(p), 5 + 1e-4f);
    }
    Frames(1);
    ASSERT_EQ(wander.lightPoints.size(), 2u);
    const engine::Quat before = lamp.transform().rotation();
    RunSeconds(1);
    const float turned = engine::Angle(before, lamp.transform().rotation());
    EXPECT_GT(turned, 5) << "it moves";
    EXPECT_LE(turned, 31) << "at its speed at most";
    EXPECT_LT(lamp.transform().forward().y, 0) << "it looks down at the floor";
}

}  // namespace

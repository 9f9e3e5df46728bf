// Real pixels through the offscreen driver: what the toon shader family must show.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

using Pixels = RenderTest;

std::shared_ptr<Mesh> Cube() { return Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1)), "Cube"); }

float Luma(glm::u8vec4 c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

TEST_F(Pixels, NearerSurfaceHidesFartherWhateverTheOrderOfCreation) {
    AddCamera(Vec3(0, 0, -5), Vec3(0));
    // Created near first and far first, in turn: the near one shows both times.
    for (bool nearFirst : {true, false}) {
        auto red = Material::Unlit(Color(1, 0, 0, 1)), blue = Material::Unlit(Color(0, 0, 1, 1));
        MeshRenderer* a = nullptr;
        MeshRenderer* b = nullptr;
        if (nearFirst) {
            a = &AddMesh("Near", Cube(), red, Vec3(0, 0, 0));
            b = &AddMesh("Far", Cube(), blue, Vec3(0, 0, 2), Vec3(3));
        } else {
            b = &AddMesh("Far", Cube(), blue, Vec3(0, 0, 2), Vec3(3));
            a = &AddMesh("Near", Cube(), red, Vec3(0, 0, 0));
        }
        const Image img = Shot();
        const glm::u8vec4 center = img.At(80, 60), side = img.At(80 + 20, 60);
        EXPECT_GT(center.r, 200) << "near first: " << nearFirst;
        EXPECT_LT(center.b, 30) << "near first: " << nearFirst;
        EXPECT_GT(side.b, 200) << "the far box shows beside the near one; near first: "
                               << nearFirst;
        world().DestroyImmediate(a->gameObject());
        world().DestroyImmediate(b->gameObject());
    }
}

TEST_F(Pixels, CubeCastsShadowOnFloor) {
    AddCamera(Vec3(0, 9, -9), Vec3(0));
    // Straight down and slanting, as a set's sun is: the shadow lands where the light says.
    for (Vec3 sunAngles : {Vec3(90, 0, 0), Vec3(52, -35, 0)}) {
        Light& sun = AddSun(sunAngles);
        auto white = Material::Toon(Color(1));
        MeshRenderer& floor =
            AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(30), Color(1))), white, Vec3(0));
        MeshRenderer& cube = AddMesh("Cube", Cube(), white, Vec3(3, 1.5f, 0));
        const Vec3 travel = sun.transform().forward();
        const Vec3 shadowAt = Vec3(3, 1.5f, 0) + travel * (1.5f / -travel.y);
        Camera& cam = *Camera::main();
        auto luma = [&](const Image& img, Vec3 world) {
            const Vec3 s = cam.WorldToScreenPoint(world);
            return Luma(img.At(static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y)));
        };
        const Image img = Shot();
        const float shaded = luma(img, shadowAt), lit = luma(img, Vec3(-3, 0, 0));
        EXPECT_LT(shaded + 25, lit)
            << "sun " << sunAngles.x << ": shadow " << shaded << ", lit " << lit;

        // With the cube gone, the same spot is as bright as open floor.
        cube.gameObject().SetActive(false);
        EXPECT_NEAR(luma(Shot(), shadowAt), lit, 6) << "sun " << sunAngles.x;
        world().DestroyImmediate(cube.gameObject());
        world().DestroyImmediate(floor.gameObject());
        world().DestroyImmediate(sun.gameObject());
    }
}

// A renderer with a shadow mesh casts that mesh's shadow and shows its own mesh: a pillar off to
// the side standing in for a flat tile throws a long shadow, and only the tile is seen.
TEST_F(Pixels, AShadowMeshCastsInPlaceOfTheMeshShown) {
    AddCamera(Vec3(0, 9, -9), Vec3(0));
    AddSun(Vec3(50, 0, 0));
    auto white = Material::Toon(Color(1));
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(30), Color(1))), white, Vec3(0))._castShadows =
        false;
    auto tile = Mesh::Make(kit::BevelledBox(Vec3(1, 0.05f, 1), 0, Color(1)), "Tile");
    MeshRenderer& shown =
        AddMesh("Tile", tile, Material::Toon(Color(0.9f, 0.2f, 0.2f, 1)), Vec3(0, 0.03f, 0));
    Camera& cam = *Camera::main();
    auto luma = [&](const Image& img, Vec3 world) {
        const Vec3 s = cam.WorldToScreenPoint(world);
        return Luma(img.At(static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y)));
    };
    const Vec3 beyond(3, 0, 2.5f);  // in the pillar's shadow
    const Image flat = Shot();
    const DrawStats before = renderer().stats();
    MeshData pillar = kit::BevelledBox(Vec3(1, 6, 1), 0, Color(1));
    pillar.Transform(glm::translate(Mat4(1), Vec3(3, 3, 0)));
    shown._shadowMesh = Mesh::Make(std::move(pillar), "Pillar");
    const Image tall = Shot();
    EXPECT_LT(luma(tall, beyond) + 25, luma(flat, beyond)) << "the pillar's shadow";
    EXPECT_NEAR(luma(tall, Vec3(0, 0.06f, 0)), luma(flat, Vec3(0, 0.06f, 0)), 3)
        << "the tile is what is seen";
    EXPECT_EQ(renderer().stats().drawCalls, before.drawCalls) << "one shadow draw for one";
}

TEST_F(Pixels, TransparentObjectFadesAsAWhole) {
    AddCamera(Vec3(0, 0, -5), Vec3(0));
    AddMesh("Back", Cube(), Material::Unlit(Color(0, 1, 0, 1)), Vec3(0, 0, 3), Vec3(4));
    // One object of two boxes, one behind the other: fading it must show only its front one.
    const MeshData box = kit::BevelledBox(Vec3(1), 0, Color(1));
    const MeshPiece pieces[] = {{&box, glm::translate(Mat4(1), Vec3(0, 0, -0.6f))},
                                {&box, Mat4(1)}};
    auto ghost = Material::Unlit(Color(1, 0, 0, 0.5f));
    ghost->blend = BlendMode::Transparent;
    MeshRenderer& r = AddMesh("Ghost", Mesh::Make(Merge(pieces)), ghost, Vec3(0));
    const glm::u8vec4 half = Shot().At(80, 60);
    // One layer of half red over green shows both equally; a second layer would make it
    // (191, 64, 0).
    EXPECT_NEAR(half.r, 128, 12);
    EXPECT_NEAR(half.g, 128, 12);

    r.material().SetColor(Color(1, 0, 0, 1));
    r.material().blend = BlendMode::Opaque;
    const glm::u8vec4 solid = Shot().At(80, 60);
    EXPECT_GT(solid.r, 240);
    EXPECT_LT(solid.g, 10);
}

TEST_F(Pixels, FillColoursTheRendererBelowItsHeight) {
    AddCamera(Vec3(0, 0, -5), Vec3(0));
    auto toon = Material::Toon(Color(1, 0, 0, 1));
    toon->SetFloat("_FillPercent", 0.25f);
    toon->SetColor("_FillColor", Color(0, 1, 0, 1));
    AddSun(Vec3(0, 0, 0));  // shining along +z, at the camera's side of the box
    MeshRenderer& tower = AddMesh("Tower", Cube(), toon, Vec3(0), Vec3(1, 2, 1));
    Camera& cam = *Camera::main();
    auto pixel = [&](const Image& img, float y) {
        const Vec3 s = cam.WorldToScreenPoint(Vec3(0, y, -0.5f));
        return img.At(static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y));
    };
    const Image quarter = Shot();
    EXPECT_GT(pixel(quarter, -0.8f).g, pixel(quarter, -0.8f).r) << "below a quarter of the height";
    EXPECT_GT(pixel(quarter, 0.2f).r, pixel(quarter, 0.2f).g) << "above it";

    tower.material().SetFloat("_FillPercent", 0.75f);
    const Image most = Shot();
    EXPECT_GT(pixel(most, 0.2f).g, pixel(most, 0.2f).r) << "the fill has risen past the middle";
    EXPECT_GT(pixel(most, 0.8f).r, pixel(most, 0.8f).g) << "but not to the top";
}

TEST_F(Pixels, EachPointLightColoursWhatLiesInItsRange) {
    AddCamera(Vec3(0, 0, -8), Vec3(0));
    // Two boxes apart, each with a light of its own before it that falls short of the other.
    MeshRenderer& left = AddMesh("Left", Cube(), Material::Toon(Color(1)), Vec3(-2, 0, 0));
    MeshRenderer& right = AddMesh("Right", Cube(), Material::Toon(Color(1)), Vec3(2, 0, 0));
    Camera& cam = *Camera::main();
    auto pixel = [&](const Image& img, const MeshRenderer& box) {
        const Vec3 s = cam.WorldToScreenPoint(box.transform().position() - Vec3(0, 0, 0.5f));
        return img.At(static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y));
    };
    auto addLight = [&](const char* name, Vec3 at, Color color) -> Light& {
        GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(at);
        Light& l = o.AddComponent<Light>();
        l._type = LightType::Point;
        l._color = color;
        l._intensity = 3;
        l._range = 2;
        return l;
    };
    const Image dark = Shot();
    Light& red = addLight("Red", Vec3(-2, 0, -1.5f), Color(1, 0, 0, 1));
    const Image oneLit = Shot();
    EXPECT_GT(pixel(oneLit, left).r, pixel(dark, left).r + 40);
    EXPECT_EQ(pixel(oneLit, right), pixel(dark, right)) << "the red light falls short of it";

    addLight("Blue", Vec3(2, 0, -1.5f), Color(0, 0, 1, 1));
    const Image both = Shot();
    EXPECT_EQ(pixel(both, left), pixel(oneLit, left)) << "the blue light falls short of it";
    EXPECT_GT(pixel(both, right).b, pixel(dark, right).b + 40);
    EXPECT_EQ(pixel(both, right).r, pixel(dark, right).r);

    // Once the red light has gone, the blue one is the only light and still lights its box.
    world().DestroyImmediate(red.gameObject());
    const Image blueOnly = Shot();
    EXPECT_EQ(pixel(blueOnly, left), pixel(dark, left));
    EXPECT_EQ(pixel(blueOnly, right), pixel(both, right));
}

TEST_F(Pixels, ShadowMapIsKeptUntilACasterMoves) {
    AddCamera(Vec3(0, 9, -9), Vec3(0));
    Light& sun = AddSun(Vec3(52, -35, 0));
    auto white = Material::Toon(Color(1));
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(30), Color(1))), white, Vec3(0))._castShadows =
        false;
    MeshRenderer& cube = AddMesh("Cube", Cube(), white, Vec3(3, 1.5f, 0));
    const Vec3 travel = sun.transform().forward();
    auto shadowOf = [&](Vec3 at) { return at + travel * (at.y / -travel.y); };
    Camera& cam = *Camera::main();
    auto luma = [&](const Image& img, Vec3 world) {
        const Vec3 s = cam.WorldToScreenPoint(world);
        return Luma(img.At(static_cast<int>(s.x), kSize.y - 1 - static_cast<int>(s.y)));
    };

    const Image first = Shot();
    const int drawn = renderer().stats().drawCalls;
    const Image kept = Shot();
    EXPECT_EQ(renderer().stats().drawCalls, drawn - 1) << "nothing moved: no shadow draw";
    EXPECT_EQ(first.rgba, kept.rgba);

    // Moved, the cube's shadow follows it and leaves the old spot lit.
    const Vec3 oldAt = shadowOf(Vec3(3, 1.5f, 0)), newAt = shadowOf(Vec3(3, 1.5f, 3));
    cube.transform().SetPosition(Vec3(3, 1.5f, 3));
    const Image moved = Shot();
    EXPECT_EQ(renderer().stats().drawCalls, drawn);
    EXPECT_LT(luma(moved, newAt) + 25, luma(moved, oldAt));
    EXPECT_LT(luma(first, oldAt) + 25, luma(first, newAt));
}

// The map of what stands still is kept while the camera moves a few metres and drawn again
// once it has moved far; a caster carried about is drawn every frame without the still ones.
TEST_F(Pixels, TheStillShadowMapOutlastsSmallCameraMovesAndMovingCasters) {
    Camera& cam = AddCamera(Vec3(0, 9, -9), Vec3(0));
    AddSun(Vec3(52, -35, 0));
    auto white = Material::Toon(Color(1));
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(60), Color(1))), white, Vec3(0))._castShadows =
        false;
    AddMesh("Still", Cube(), white, Vec3(3, 1.5f, 0));
    MeshRenderer& carried =
        AddMesh("Carried", Mesh::Make(kit::Sphere(0.5f, Color(1))), white, Vec3(-3, 1.5f, 0));
    Shot();
    Shot();
    const int kept = renderer().stats().drawCalls;  // the view's three draws, no shadow draw

    cam.transform().SetPosition(Vec3(1, 9, -9));
    Shot();
    EXPECT_EQ(renderer().stats().drawCalls, kept) << "a metre: the map is kept";
    // Far off and back: the light's volume follows, and the map is drawn again on return.
    cam.transform().SetPosition(Vec3(200, 9, -9));
    Shot();
    cam.transform().SetPosition(Vec3(0, 9, -9));
    Shot();
    EXPECT_EQ(renderer().stats().drawCalls, kept + 2) << "cube and sphere into the map again";
    Shot();
    EXPECT_EQ(renderer().stats().drawCalls, kept);

    // Once the sphere has left the still map (which is drawn again without it), only its own
    // shadow is drawn as it goes on moving.
    for (int i = 1; i <= 4; ++i) {
        carried.transform().SetPosition(Vec3(-3 + 0.2f * i, 1.5f, 0));
        Shot();
        if (i > 1) {
            EXPECT_EQ(renderer().stats().drawCalls, kept + 1) << "move " << i;
        }
    }
}

// The shadow map under a moving caster is put back from the still map only where the caster was
// drawn: a shadow must not stay behind, nor an edge of one.
TEST_F(Pixels, AMovingCasterLeavesNoShadowWhereItWas) {
    Camera& cam = AddCamera(Vec3(0, 9, -9), Vec3(0));
    AddSun(Vec3(52, -35, 0));
    auto white = Material::Toon(Color(1));
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(60), Color(1))), white, Vec3(0))._castShadows =
        false;
    AddMesh("Still", Cube(), white, Vec3(3, 1.5f, 0));
    MeshRenderer& carried =
        AddMesh("Carried", Mesh::Make(kit::Sphere(0.5f, Color(1))), white, Vec3(-3, 1.5f, -3));
    Shot();
    for (int i = 1; i <= 5; ++i) {  // a step longer than the sphere: its shadows don't overlap
        carried.transform().SetPosition(Vec3(-3 + 0.2f * (i % 2), 1.5f, -3 + 1.5f * i));
        Shot();
    }
    const Image moving = Shot();
    // Far off and back: the light's volume moves, and the map is drawn again from nothing.
    cam.transform().SetPosition(Vec3(200, 9, -9));
    Shot();
    cam.transform().SetPosition(Vec3(0, 9, -9));
    const Image whole = Shot();
    int differing = 0;
    for (size_t i = 0; i < moving.rgba.size(); ++i) differing += moving.rgba[i] != whole.rgba[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(Pixels, InstancingDrawsTheSameImageInOneCall) {
    AddCamera(Vec3(0, 8, -10), Vec3(0));
    AddSun(Vec3(50, 30, 0));
    auto shared = Material::Toon(Color(0.9f, 0.5f, 0.1f, 1));
    auto mesh = Mesh::Make(kit::BevelledBox(Vec3(1), 0.15f, Color(1)));
    std::vector<MeshRenderer*> boxes;
    for (int i = 0; i < 12; ++i)
        boxes.push_back(
            &AddMesh("Box", mesh, shared, Vec3((i % 4) * 2.0f - 3, 0.5f, (i / 4) * 2.0f - 2)));
    const Image batched = Shot();
    const DrawStats together = renderer().stats();

    for (MeshRenderer* b : boxes) b->material();  // each its own instance: no batching possible
    const Image separate = Shot();
    const DrawStats apart = renderer().stats();

    EXPECT_EQ(together.triangles, 2 * apart.triangles) << "the first frame drew the shadow map too";
    // Shadows need no material, so they batch either way; and as no box moved, the shadow map
    // of the first frame is kept.
    EXPECT_EQ(apart.drawCalls, 12) << "12 colour draws, the shadow map kept";
    EXPECT_EQ(together.drawCalls, 2) << "one instanced draw a pass";
    EXPECT_EQ(together.instancedDraws, 2);
    int differing = 0;
    for (size_t i = 0; i < batched.rgba.size(); ++i)
        differing += batched.rgba[i] != separate.rgba[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(Pixels, CullingLeavesOffScreenRenderersOutOfTheStatistics) {
    AddCamera(Vec3(0, 0, -5), Vec3(0));
    auto mat = Material::Unlit(Color(1));
    auto mesh = Cube();
    AddMesh("Seen", mesh, mat, Vec3(0));
    const DrawStats one = (Shot(), renderer().stats());
    const int perCube = one.triangles;
    AddMesh("Behind", mesh, Material::Unlit(Color(1)), Vec3(0, 0, -20));
    AddMesh("Left", mesh, Material::Unlit(Color(1)), Vec3(-40, 0, 0));
    AddMesh("Beyond", mesh, Material::Unlit(Color(1)), Vec3(0, 0, 900));
    Shot();
    const DrawStats s = renderer().stats();
    EXPECT_EQ(s.visibleRenderers, 1);
    EXPECT_EQ(s.culledRenderers, 3);
    EXPECT_EQ(s.drawCalls, 1);
    EXPECT_EQ(s.triangles, perCube);
    EXPECT_EQ(perCube, 12);
}

// A still mesh in cells draws as it did whole, less the cells out of view.
TEST_F(Pixels, AMeshInCellsIsCulledCellByCellAndDrawsAsItDidWhole) {
    AddCamera(Vec3(0, 0, -5), Vec3(0));
    const MeshData cube = kit::BevelledBox(Vec3(1), 0, Color(1));
    const MeshPiece pieces[] = {{&cube, glm::translate(Mat4(1), Vec3(-0.8f, 0, 0))},
                                {&cube, glm::translate(Mat4(1), Vec3(0.8f, 0, 2))},
                                {&cube, glm::translate(Mat4(1), Vec3(-0.8f, 0, -30))}};
    const MeshData set = Merge(pieces);
    MeshRenderer& shown =
        AddMesh("Set", Mesh::Make(set), Material::Toon(Color(0.8f, 0.3f, 0.2f, 1)), Vec3(0));
    const auto whole = Shot();
    const DrawStats before = renderer().stats();
    shown._mesh = Mesh::Make(kit::SplitIntoCells(set, 2));
    ASSERT_EQ(shown._mesh->data().subMeshCount(), 3);
    const auto cells = Shot();
    const DrawStats after = renderer().stats();
    EXPECT_EQ(before.triangles, 36);
    EXPECT_EQ(after.triangles, 24) << "the cube behind the camera is left out";
    int differing = 0;
    for (size_t i = 0; i < whole.rgba.size(); ++i) differing += whole.rgba[i] != cells.rgba[i];
    EXPECT_EQ(differing, 0);
}

TEST_F(Pixels, CameraDrawsIntoRenderTexture) {
    Camera& cam = AddCamera(Vec3(0, 0, -5), Vec3(0));
    cam._targetTexture = RenderTexture::Make(64, 64);
    cam.SetEnabled(false);  // drawn on demand, as a thumbnail
    AddMesh("Thing", Cube(), Material::Unlit(Color(0, 0, 1, 1)), Vec3(0));
    cam.Render();
    auto img = renderer().ReadPixels(*cam._targetTexture);
    ASSERT_TRUE(img);
    EXPECT_EQ(img->width, 64);
    EXPECT_GT(img->At(32, 32).b, 240);
    EXPECT_LT(img->At(2, 2).b, 10);
}

}  // namespace
}  // namespace engine::testing

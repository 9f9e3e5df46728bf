// Real pixels of skinned meshes (following their bones, fading as a whole) and of the outline.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/skin_pose.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

using Skins = RenderTest;

// Bones posed by hand, as the animation layer would pose them.
class HandPose final : public SkinPose {
public:
    std::vector<Mat4> bones{Mat4(1), Mat4(1)};
    std::span<const Mat4> skinMatrices() const override { return bones; }
};

// Two stacked unit boxes: the lower one on bone 0, the upper one (y 1..2) on bone 1.
std::shared_ptr<Mesh> TwoBoneMesh(Color color) {
    MeshData data;
    for (int bone = 0; bone < 2; ++bone) {
        MeshData box = kit::BevelledBox(Vec3(1), 0, color);
        box.boneIndices.assign(box.positions.size(), glm::u8vec4(bone, 0, 0, 0));
        box.boneWeights.assign(box.positions.size(), Vec4(1, 0, 0, 0));
        data.Append(box, glm::translate(Mat4(1), Vec3(0, 0.5f + bone, 0)));
    }
    return Mesh::Make(std::move(data), "Two bones");
}

glm::u8vec4 PixelAt(const Image& img, const Camera& cam, Vec3 world) {
    const Vec3 s = cam.WorldToScreenPoint(world);
    return img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
}

TEST_F(Skins, SkinnedMeshFollowsItsBones) {
    Camera& cam = AddCamera(Vec3(0, 1, -7), Vec3(0, 1, 0));
    MeshRenderer& r =
        AddMesh("Figure", TwoBoneMesh(Color(1)), Material::Unlit(Color(1, 0, 0, 1)), Vec3(0));
    HandPose& pose = r.gameObject().AddComponent<HandPose>();
    r._skin = Ref<SkinPose>(&pose);
    const Vec3 upperAtRest(0, 1.5f, 0), upperMoved(1.6f, 1.5f, 0), lower(0, 0.5f, 0);
    const Image rest = Shot();
    EXPECT_GT(PixelAt(rest, cam, upperAtRest).r, 200);
    EXPECT_LT(PixelAt(rest, cam, upperMoved).r, 30);

    // Bone 1 slides 1.6 m to the right: the upper box goes with it, the lower one stays.
    pose.bones[1] = glm::translate(Mat4(1), Vec3(1.6f, 0, 0));
    const Image moved = Shot();
    EXPECT_LT(PixelAt(moved, cam, upperAtRest).r, 30);
    EXPECT_GT(PixelAt(moved, cam, upperMoved).r, 200);
    EXPECT_GT(PixelAt(moved, cam, lower).r, 200);

    // Without a pose the mesh draws in its bind pose.
    r._skin = nullptr;
    EXPECT_GT(PixelAt(Shot(), cam, upperAtRest).r, 200);
}

TEST_F(Skins, PosedShadowMovesOverTheSetsKeptShadow) {
    Camera& cam = AddCamera(Vec3(0, 9, -9), Vec3(0));
    AddSun(Vec3(90, 0, 0));  // straight down: a shadow lies under what casts it
    auto white = Material::Toon(Color(1));
    AddMesh("Floor", Mesh::Make(kit::Plane(Vec2(30), Color(1))), white, Vec3(0))._castShadows =
        false;
    AddMesh("Block", Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1))), white, Vec3(3, 1.5f, 0));
    MeshRenderer& r = AddMesh("Figure", TwoBoneMesh(Color(1)), white, Vec3(-3, 0, 0));
    HandPose& pose = r.gameObject().AddComponent<HandPose>();
    r._skin = Ref<SkinPose>(&pose);
    auto luma = [&](const Image& img, Vec3 world) {
        const glm::u8vec4 c = PixelAt(img, cam, world);
        return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
    };
    const Vec3 blockShadow(3, 0, 0), armShadow(-1.4f, 0, 0), open(0, 0, 3);
    const Vec3 gap(-2.2f, 0, 0);  // between the lower box and the moved upper one

    const Image rest = Shot();
    const int drawn = renderer().stats().drawCalls;
    EXPECT_LT(luma(rest, blockShadow) + 25, luma(rest, open));
    EXPECT_NEAR(luma(rest, armShadow), luma(rest, open), 6);

    // The upper box slides over open floor: its shadow goes with it, the block's stays, and the
    // block is not drawn into the map again.
    pose.bones[1] = glm::translate(Mat4(1), Vec3(1.6f, 0, 0));
    const Image moved = Shot();
    EXPECT_EQ(renderer().stats().drawCalls, drawn - 1);
    EXPECT_LT(luma(moved, armShadow) + 25, luma(moved, open));
    EXPECT_LT(luma(moved, blockShadow) + 25, luma(moved, open));
    // The boxes meet where one bone's corners touch the other's: each keeps its own in the
    // shadow too, so the shadow parts where the boxes part.
    EXPECT_NEAR(luma(moved, gap), luma(moved, open), 6);
}

TEST_F(Skins, SkinnedFigureFadesAsAWhole) {
    Camera& cam = AddCamera(Vec3(0, 1, -7), Vec3(0, 1, 0));
    AddMesh("Back", Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1))),
            Material::Unlit(Color(0, 1, 0, 1)), Vec3(0, 1, 4), Vec3(8));
    // Both boxes on bone 1, turned so that one stands behind the other: a fading figure must
    // show only its front surface, not the box behind through the one in front.
    MeshRenderer& r =
        AddMesh("Figure", TwoBoneMesh(Color(1)), Material::Unlit(Color(1, 0, 0, 1)), Vec3(0));
    HandPose& pose = r.gameObject().AddComponent<HandPose>();
    pose.bones[1] = glm::translate(Mat4(1), Vec3(0, -1, 0.6f));  // straight behind the lower box
    r._skin = Ref<SkinPose>(&pose);
    r.material().SetColor(Color(1, 0, 0, 0.5f));
    r.material().blend = BlendMode::Transparent;
    const glm::u8vec4 half = PixelAt(Shot(), cam, Vec3(0, 0.5f, -0.5f));
    EXPECT_NEAR(half.r, 128, 12) << "one layer of half red over green";
    EXPECT_NEAR(half.g, 128, 12);
    r.material().SetColor(Color(1, 0, 0, 0.25f));
    const glm::u8vec4 quarter = PixelAt(Shot(), cam, Vec3(0, 0.5f, -0.5f));
    EXPECT_NEAR(quarter.r, 64, 12) << "fainter as its alpha falls";
    EXPECT_GT(quarter.g, half.g + 20);
}

TEST_F(Skins, OutlineRimsTheSilhouetteOnly) {
    Camera& cam = AddCamera(Vec3(0, 0, -5), Vec3(0));
    cam._backgroundColor = Color(0, 0, 1, 1);
    MeshRenderer& box = AddMesh("Box", Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1))),
                                Material::Unlit(Color(1, 0, 0, 1)), Vec3(0));
    box._outlineColor = Color(0, 1, 0, 1);
    box._outlineWidth = 0.2f;
    const Vec3 rim(0.6f, 0, -0.5f), inside(0, 0, -0.5f), beyond(0.95f, 0, -0.5f);
    const Image plain = Shot();
    EXPECT_GT(PixelAt(plain, cam, rim).b, 200) << "no outline asked for";

    box._outline = true;
    const Image outlined = Shot();
    const glm::u8vec4 ring = PixelAt(outlined, cam, rim);
    EXPECT_GT(ring.g, 200) << "the outline rims the box";
    EXPECT_LT(ring.b, 40);
    EXPECT_GT(PixelAt(outlined, cam, inside).r, 200) << "but does not cover its face";
    EXPECT_LT(PixelAt(outlined, cam, inside).g, 30);
    EXPECT_GT(PixelAt(outlined, cam, beyond).b, 200) << "and ends at its width";
}

}  // namespace
}  // namespace engine::testing

// Real pixels of sprites: the region of the texture that shows, where the pivot puts it, flips,
// tint, sorting order, see-through texels, and facing the camera.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "support/render_fixture.h"

namespace engine::testing {
namespace {

// A 4x4 picture in four colours, as it looks: red upper left, green upper right, blue lower
// left, white lower right.
std::shared_ptr<Texture> Quadrants() {
    Image img(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool right = x >= 2, top = y < 2;  // image rows run from the top
            img.Set(x, y,
                    top ? (right ? glm::u8vec4(0, 255, 0, 255) : glm::u8vec4(255, 0, 0, 255))
                        : (right ? glm::u8vec4(255) : glm::u8vec4(0, 0, 255, 255)));
        }
    auto t = Texture::Make(std::move(img), true, "Quadrants");
    t->filter = FilterMode::Point;
    t->wrap = WrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

std::shared_ptr<Mesh> Cube() { return Mesh::Make(kit::BevelledBox(Vec3(1), 0, Color(1)), "Cube"); }

class Sprites : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        if (IsSkipped()) return;
        // Orthographic, 4 metres high: 30 pixels a metre, the origin in the middle.
        cam = &AddCamera(Vec3(0, 0, -5), Vec3(0));
        cam->_orthographic = true;
        cam->_orthographicSize = 2;
    }

    SpriteRenderer& Add(const char* name, TextureSprite sprite, Vec3 at = Vec3(0)) {
        GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(at);
        SpriteRenderer& r = o.AddComponent<SpriteRenderer>();
        r._sprite = std::move(sprite);
        return r;
    }

    glm::u8vec4 At(const Image& img, Vec3 world) const {
        const Vec3 s = cam->WorldToScreenPoint(world);
        return img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
    }

    Camera* cam = nullptr;
};

enum Hue { kBlack, kRed, kGreen, kBlue, kWhite };
Hue HueOf(glm::u8vec4 c) {
    const bool r = c.r > 150, g = c.g > 150, b = c.b > 150;
    if (r && g && b) return kWhite;
    if (r && !g && !b) return kRed;
    if (g && !r && !b) return kGreen;
    if (b && !r && !g) return kBlue;
    return c.r < 40 && c.g < 40 && c.b < 40 ? kBlack : static_cast<Hue>(-1);
}

TEST_F(Sprites, ARegionShowsItsOwnTexelsSizedByPixelsPerUnitAroundItsPivot) {
    // Each 2x2 region at 2 pixels a metre is one metre square; pivot at its lower left.
    struct Case {
        Vec2 rect;
        Hue hue;
    } cases[] = {{{0, 0}, kBlue}, {{2, 0}, kWhite}, {{0, 2}, kRed}, {{2, 2}, kGreen}};
    SpriteRenderer& r = Add("Sprite", {});
    for (const Case& c : cases) {
        r._sprite = TextureSprite::Create(Quadrants(), c.rect, Vec2(2), Vec2(0), 2);
        const Image img = Shot();
        EXPECT_EQ(HueOf(At(img, Vec3(0.5f, 0.5f, 0))), c.hue)
            << "region " << c.rect.x << "," << c.rect.y;
        for (Vec3 outside :
             {Vec3(-0.3f, 0.5f, 0), Vec3(1.3f, 0.5f, 0), Vec3(0.5f, -0.3f, 0), Vec3(0.5f, 1.3f, 0)})
            EXPECT_EQ(HueOf(At(img, outside)), kBlack)
                << "region " << c.rect.x << "," << c.rect.y << " reaches " << outside.x << ","
                << outside.y;
    }
    // The whole picture centred: two metres square, its corners in place.
    r._sprite = TextureSprite::Create(Quadrants(), Vec2(0.5f), 2);
    const Image img = Shot();
    EXPECT_EQ(HueOf(At(img, Vec3(-0.5f, 0.5f, 0))), kRed);
    EXPECT_EQ(HueOf(At(img, Vec3(0.5f, -0.5f, 0))), kWhite);
    EXPECT_EQ(HueOf(At(img, Vec3(1.3f, 0, 0))), kBlack);
}

TEST_F(Sprites, FlipsMirrorThePictureAboutThePivot) {
    SpriteRenderer& r = Add("Sprite", TextureSprite::Create(Quadrants(), Vec2(0), 2));
    struct Case {
        bool x, y;
        Vec3 nearPivot;  // the quarter next to the pivot, inside the mirrored picture
        Hue hue;
    } cases[] = {{false, false, {0.5f, 0.5f, 0}, kBlue},
                 {true, false, {-0.5f, 0.5f, 0}, kBlue},
                 {false, true, {0.5f, -0.5f, 0}, kBlue},
                 {true, true, {-0.5f, -0.5f, 0}, kBlue}};
    for (const Case& c : cases) {
        r._flipX = c.x;
        r._flipY = c.y;
        const Image img = Shot();
        EXPECT_EQ(HueOf(At(img, c.nearPivot)), c.hue) << "flip " << c.x << c.y;
        // The far corner: green unflipped, and the picture stays on the mirrored side.
        EXPECT_EQ(HueOf(At(img, c.nearPivot * 3.0f)), kGreen) << "flip " << c.x << c.y;
        EXPECT_EQ(HueOf(At(img, -c.nearPivot)), kBlack) << "flip " << c.x << c.y;
    }
    EXPECT_EQ(r.localBounds().min, Vec3(-2, -2, 0));
    EXPECT_EQ(r.localBounds().max, Vec3(0, 0, 0));
}

TEST_F(Sprites, TintAndFadeBlendOverWhatIsBehind) {
    AddMesh("Back", Cube(), Material::Unlit(Color(0, 1, 0, 1)), Vec3(0, 0, 3), Vec3(8, 8, 1));
    SpriteRenderer& r = Add("Sprite", TextureSprite::Create(Quadrants(), Vec2(0.5f), 2));
    r._color = Color(1, 0, 0, 1);
    const Vec3 whiteCorner(0.5f, -0.5f, 0);
    EXPECT_EQ(HueOf(At(Shot(), whiteCorner)), kRed) << "white tinted red";
    r._color = Color(1, 0, 0, 0.5f);
    const glm::u8vec4 half = At(Shot(), whiteCorner);
    EXPECT_GT(half.r, 120);
    EXPECT_GT(half.g, 120) << "half faded: the green behind shows through";
    r._color.a = 0;
    EXPECT_EQ(HueOf(At(Shot(), whiteCorner)), kGreen) << "faded out";
}

TEST_F(Sprites, SortingOrderDecidesAtOneDepthAndEmptyTexelsHideNothing) {
    auto solid = [](glm::u8vec4 c) {
        auto t = Texture::Make(Image(2, 2, c));
        t->mipmaps = false;
        return TextureSprite::Create(t, Vec2(0.5f), 1);
    };
    SpriteRenderer& red = Add("Red", solid({255, 0, 0, 255}));
    SpriteRenderer& blue = Add("Blue", solid({0, 0, 255, 255}));
    for (int redOrder : {1, -1}) {
        red._sortingOrder = redOrder;
        EXPECT_EQ(HueOf(At(Shot(), Vec3(0))), redOrder > 0 ? kRed : kBlue)
            << "red's order " << redOrder;
    }
    // A picture with a see-through left half in front, drawn before one behind it: through the
    // empty half the one behind shows, its other half still hides it.
    red.gameObject().SetActive(false);
    Image half(2, 2, {255, 255, 255, 255});
    half.Set(0, 0, {0, 0, 0, 0});
    half.Set(0, 1, {0, 0, 0, 0});
    auto halfTexture = Texture::Make(std::move(half));
    halfTexture->filter = FilterMode::Point;
    halfTexture->mipmaps = false;
    SpriteRenderer& front = Add("Front", TextureSprite::Create(halfTexture, Vec2(0.5f), 1));
    front._sortingOrder = -5;
    blue.transform().SetPosition(Vec3(0, 0, 1));
    const Image img = Shot();
    EXPECT_EQ(HueOf(At(img, Vec3(-0.5f, 0, 0))), kBlue) << "through the empty half";
    EXPECT_EQ(HueOf(At(img, Vec3(0.5f, 0, 0))), kWhite) << "the full half in front";
}

TEST_F(Sprites, ABillboardTurnsToTheCameraAndAFlatOneShowsItsEdge) {
    cam->transform().SetPosition(Vec3(5, 0, 0));
    cam->transform().LookAt(Vec3(0));
    SpriteRenderer& r = Add("Sprite", TextureSprite::Create(Quadrants(), Vec2(0.5f), 2));
    EXPECT_EQ(HueOf(At(Shot(), Vec3(0, 0.5f, 0.5f))), kBlack) << "flat in xy, seen edge on";
    r._billboard = true;
    const Image img = Shot();
    // Facing the camera, its right is the camera's right (towards +z from here).
    EXPECT_EQ(HueOf(At(img, Vec3(0, 0.5f, -0.5f))), kRed);
    EXPECT_EQ(HueOf(At(img, Vec3(0, -0.5f, 0.5f))), kWhite);
    EXPECT_EQ(renderer().stats().drawCalls, 1) << "one quad, one draw";
}

}  // namespace
}  // namespace engine::testing

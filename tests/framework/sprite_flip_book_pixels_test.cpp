// The flip-book on a real sprite renderer, seen in pixels: frames cut from one sheet come up in
// turn at the book's rate, mirrored as the renderer says.
#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/anim/sprite_renderer_animated.h"
#include "support/render_fixture.h"

using namespace DIderazodu;
using namespace engine;

namespace {

class FlipBookPixels : public engine::testing::RenderTest {};

// A strip of three 8 x 8 frames, red, green and blue, each with a white mark in its left half.
std::shared_ptr<Texture> Strip() {
    const glm::u8vec4 colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    Image img(24, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x) img.Set(x, y, x % 8 < 3 ? glm::u8vec4(255) : colours[x / 8]);
    auto t = Texture::Make(std::move(img), true, "Strip");
    t->filter = FilterMode::Point;
    t->wrap = WrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

TEST_F(FlipBookPixels, FramesOfASheetComeUpInTurnAtTheBooksRate) {
    engine.scenes().Register("s", [](Scene&) {});
    engine.scenes().LoadSceneNow(0);
    Camera& cam = AddCamera(Vec3(0, 0, -5), Vec3(0));
    cam._orthographic = true;
    cam._orthographicSize = 2;
    SpriteRenderer* art = nullptr;
    {
        World::BuildScope scope(world());
        GameObject& o = world().CreateObject("Book");
        auto& book = o.AddComponent<SpriteRendererAnimated>();
        book._fps = 5;
        book._loopCount = -1;
        const auto strip = Strip();
        for (float x : {0.0f, 8.0f, 16.0f})
            book._frames.push_back(TextureSprite::Create(strip, {x, 0}, {8, 8}, Vec2(0.5f), 4));
        art = &world().CreateObject("Art", &o.transform()).AddComponent<SpriteRenderer>();
    }
    // Two metres square about the origin; the colour at the right, the mark at the left.
    auto colourAt = [&](const Image& img, Vec3 world) {
        const Vec3 s = cam.WorldToScreenPoint(world);
        const glm::u8vec4 c = img.At(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
        return c.r > 150 && c.g > 150 && c.b > 150 ? 'w'
               : c.r > 150                         ? 'r'
               : c.g > 150                         ? 'g'
               : c.b > 150                         ? 'b'
                                                   : '.';
    };
    std::string seen, marks;
    RunSeconds(0.1);
    for (int i = 0; i < 4; ++i, RunSeconds(0.2)) {
        const Image img = Shot();
        seen += colourAt(img, Vec3(0.5f, 0, 0));
        marks += colourAt(img, Vec3(-0.8f, 0, 0));
    }
    EXPECT_EQ(seen, "rgbr");
    EXPECT_EQ(marks, "wwww");
    art->_flipX = true;
    const Image flipped = Shot();
    EXPECT_EQ(colourAt(flipped, Vec3(0.8f, 0, 0)), 'w') << "the mark moves to the right";
    EXPECT_EQ(colourAt(flipped, Vec3(1.3f, 0, 0)), '.') << "mirrored about the centre pivot";
}

}  // namespace

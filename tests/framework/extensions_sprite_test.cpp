/*
 * Checks the sprite helpers for sizes, scales, texture coordinates and pivot shifts, on sprites
 * made from blank pictures. The expected numbers follow from pixel size, pixels per metre, region
 * and pivot alone, so no engine or renderer is started. Each group also covers a sprite without a
 * texture, for which the helpers have to give fixed results.
 */
#include <gtest/gtest.h>

#include "framework/extensions/extensions_sprite.h"

using namespace DIderazodu;
using engine::TextureSprite;
using engine::Vec2;
using engine::Vec3;

namespace {

// The picture's content never matters here; only its width and height enter the results.
std::shared_ptr<engine::Texture> Picture(int width, int height) {
    return engine::Texture::Make(engine::Image(width, height));
}

TEST(ExtensionsSprite, SizesAndScalesFollowTheSpritesBoxInMetres) {
    // 200 x 100 pixels at 100 a metre, pivot anywhere: 2 x 1 metres.
    const TextureSprite wide = TextureSprite::Create(Picture(200, 100), Vec2(0.2f, 0.9f), 100);
    EXPECT_FLOAT_EQ(ExtensionsSprite::GetWidth(wide), 2);
    EXPECT_FLOAT_EQ(ExtensionsSprite::GetHeight(wide), 1);
    // Keeps the 2 : 1 shape: a width of 4 needs a height of 4 * 1 / 2 = 2, and a height of 3 needs
    // a width of 3 * 2 / 1 = 6.
    EXPECT_FLOAT_EQ(ExtensionsSprite::GetFixedHeight(wide, 4), 2);
    EXPECT_FLOAT_EQ(ExtensionsSprite::GetFixedWidth(wide, 3), 6);

    const TextureSprite square = TextureSprite::Create(Picture(64, 64), Vec2(0.5f), 32);
    // The sprite is 64 / 32 = 2 metres each way, so a 4 x 1 target needs factors 2 and 0.5. With
    // true the larger one is used for both, which covers the target and keeps the shape; with
    // false each axis takes its own. The z factor stays 1.
    EXPECT_EQ(ExtensionsSprite::GetScale(square, Vec2(4, 1), true), Vec3(2, 2, 1));
    EXPECT_EQ(ExtensionsSprite::GetScale(square, Vec2(4, 1), false), Vec3(2, 0.5f, 1));
    EXPECT_EQ(ExtensionsSprite::GetScale(square, 1, 3, true), Vec3(1.5f, 1.5f, 1));

    // No area: no sizes to divide by, and nothing to scale.
    const TextureSprite none;
    EXPECT_EQ(ExtensionsSprite::GetWidth(none), 0);
    EXPECT_EQ(ExtensionsSprite::GetFixedHeight(none, 4), 0);
    EXPECT_EQ(ExtensionsSprite::GetFixedWidth(none, 4), 0);
    EXPECT_EQ(ExtensionsSprite::GetScale(none, Vec2(4, 1), true), Vec3(1));
}

TEST(ExtensionsSprite, TextureCoordinatesCoverTheRegionAndSwapWithFlips) {
    // A 32 x 16 region at (16, 8) of a 64 x 32 sheet.
    const TextureSprite s = TextureSprite::Create(Picture(64, 32), Vec2(16, 8), Vec2(32, 16));
    struct Case {
        bool flipX, flipY;
        float left, top, right, bottom;
    } cases[] = {{false, false, 0.25f, 0.75f, 0.75f, 0.25f},
                 {true, false, 0.75f, 0.75f, 0.25f, 0.25f},
                 {false, true, 0.25f, 0.25f, 0.75f, 0.75f},
                 {true, true, 0.75f, 0.25f, 0.25f, 0.75f}};
    for (const Case& c : cases) {
        float left, top, right, bottom;
        ExtensionsSprite::GetUVs(s, left, top, right, bottom, c.flipX, c.flipY);
        // Three of the four edges are packed into one vector just to compare them together; bottom
        // follows on its own.
        EXPECT_EQ(Vec3(left, top, right), Vec3(c.left, c.top, c.right))
            << "flip " << c.flipX << c.flipY;
        EXPECT_EQ(bottom, c.bottom) << "flip " << c.flipX << c.flipY;
    }
    Vec2 uv0, uv1, uv2, uv3;
    // The corners come in the order lower left, upper left, lower right, upper right.
    ExtensionsSprite::GetUVs(s, uv0, uv1, uv2, uv3);
    EXPECT_EQ(uv0, Vec2(0.25f, 0.25f));
    EXPECT_EQ(uv1, Vec2(0.25f, 0.75f));
    EXPECT_EQ(uv2, Vec2(0.75f, 0.25f));
    EXPECT_EQ(uv3, Vec2(0.75f, 0.75f));
    Vec2 corner, size;
    ExtensionsSprite::GetUVs(s, corner, size);
    EXPECT_EQ(corner, Vec2(0.25f));
    EXPECT_EQ(size, Vec2(0.5f));
    // They are where the renderer samples.
    EXPECT_EQ(corner, s.uvMin());
    EXPECT_EQ(corner + size, s.uvMax());

    // Without a texture: zeros, or nothing written at all.
    float left = 9, top = 9, right = 9, bottom = 9;
    ExtensionsSprite::GetUVs(TextureSprite{}, left, top, right, bottom, true, true);
    EXPECT_EQ(Vec2(left, top), Vec2(0));
    EXPECT_EQ(Vec2(right, bottom), Vec2(0));
    corner = size = Vec2(9);
    ExtensionsSprite::GetUVs(TextureSprite{}, corner, size);
    EXPECT_EQ(corner, Vec2(9));
    EXPECT_EQ(size, Vec2(9));
}

TEST(ExtensionsSprite, EdgesShiftSoThatThePivotStaysPutWhenFlipped) {
    // A quad two metres wide and high centred on the origin, for sprites of several pivots.
    struct Case {
        Vec2 pivot;
        bool flipX, flipY;
        float left, right, bottom, top;
    } cases[] = {
        {{0, 0}, false, false, 0, 2, 0, 2},        // grows right and up from its corner
        {{0, 0}, true, false, -2, 0, 0, 2},        // mirrored: grows left instead
        {{0, 0}, false, true, 0, 2, -2, 0},        // and down
        {{0.5f, 0.5f}, true, true, -1, 1, -1, 1},  // a centred pivot never moves
        {{1, 0.25f}, false, false, -2, 0, -0.5f, 1.5f},
        {{1, 0.25f}, true, true, 0, 2, -1.5f, 0.5f},
    };
    for (const Case& c : cases) {
        // 40 pixels at 20 a metre are 2 metres, the same size as the quad.
        const TextureSprite s = TextureSprite::Create(Picture(40, 40), c.pivot, 20);
        EXPECT_FLOAT_EQ(ExtensionsSprite::NormalizedPivot(s).x, c.pivot.x);
        EXPECT_FLOAT_EQ(ExtensionsSprite::NormalizedPivot(s).y, c.pivot.y);
        // Set anew for each case, because FixPosByPivot shifts the edges in place.
        float left = -1, right = 1, bottom = -1, top = 1;
        ExtensionsSprite::FixPosByPivot(s, left, top, right, bottom, c.flipX, c.flipY);
        EXPECT_FLOAT_EQ(left, c.left)
            << "pivot " << c.pivot.x << "," << c.pivot.y << " flip " << c.flipX << c.flipY;
        EXPECT_FLOAT_EQ(right, c.right) << "pivot " << c.pivot.x << " flip " << c.flipX;
        EXPECT_FLOAT_EQ(bottom, c.bottom) << "pivot " << c.pivot.y << " flip " << c.flipY;
        EXPECT_FLOAT_EQ(top, c.top) << "pivot " << c.pivot.y << " flip " << c.flipY;
    }
    // Without a texture there is no size to divide the pivot by, so the centre is returned.
    EXPECT_EQ(ExtensionsSprite::NormalizedPivot(TextureSprite{}), Vec2(0.5f));
}

}  // namespace

// Helpers on sprites and sprite renderers: a sprite's size in metres, the height or width that
// keeps its aspect, the scale that makes it a wanted size, the texture coordinates of its region
// (mirrored on request), its pivot in 0..1 and shifting edges so that the pivot stays put when
// flipped; and a sprite renderer's alpha.
#pragma once

#include "engine/core/maths.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture_sprite.h"

namespace DIderazodu {

struct ExtensionsSprite {
    using Sprite = engine::TextureSprite;

    // Metres: the size of the sprite's box.
    static float GetWidth(const Sprite& sprite) { return Size(sprite).x; }
    static float GetHeight(const Sprite& sprite) { return Size(sprite).y; }
    // The height that keeps the aspect at this width, and the other way round; 0 for a sprite
    // with no area.
    static float GetFixedHeight(const Sprite& sprite, float width);
    static float GetFixedWidth(const Sprite& sprite, float height);
    // The scale (x, y, 1) that makes the sprite desireSize metres; with preserveAspect both axes
    // take the larger factor, so that the sprite covers the size. A sprite with no area is left
    // at scale 1.
    static engine::Vec3 GetScale(const Sprite& sprite, engine::Vec2 desireSize,
                                 bool preserveAspect);
    static engine::Vec3 GetScale(const Sprite& sprite, float desireWidth, float desireHeight,
                                 bool preserveAspect) {
        return GetScale(sprite, {desireWidth, desireHeight}, preserveAspect);
    }

    // The region's edges in texture coordinates (v upward from the image's bottom row), swapped
    // by the flips; all four 0 for a sprite without a texture.
    static void GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight,
                       float& uvBottom, bool flipX, bool flipY);
    // Its corners: uv0 lower left, uv1 upper left, uv2 lower right, uv3 upper right.
    static void GetUVs(const Sprite& sprite, engine::Vec2& uv0, engine::Vec2& uv1,
                       engine::Vec2& uv2, engine::Vec2& uv3);
    // The lower left corner and the size; nothing is written for a sprite without a texture.
    static void GetUVs(const Sprite& sprite, engine::Vec2& uv0, engine::Vec2& uvSize);

    // The pivot in 0..1 of the sprite's box, read from the box (the middle for a sprite with no
    // area).
    static engine::Vec2 NormalizedPivot(const Sprite& sprite);
    // Shifts a left-right and a top-bottom pair (a quad drawn for the sprite with its pivot at
    // the centre) so that the sprite's own pivot stays in place, mirrored by the flips.
    static void FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right,
                              float& bottom, bool flipX, bool flipY);

    static void Swap(float& a, float& b) {
        const float t = a;
        a = b;
        b = t;
    }

private:
    static engine::Vec2 Size(const Sprite& sprite) {
        return engine::Vec2(sprite.bounds().extents()) * 2.0f;
    }
};

struct ExtensionsSpriteRenderer {
    // The renderer's colour with its alpha replaced.
    static void SetAlpha(engine::SpriteRenderer& renderer, float alpha) {
        renderer._color.a = alpha;
    }
};

}  // namespace DIderazodu

/*
 * Sizes, scales and the pivot come from the sprite's box, texture coordinates from its pixel
 * region and the texture's size. The GetUVs that yields four edges does the work for the two other
 * forms, and FixPosByPivot builds on NormalizedPivot.
 */
#include "framework/extensions/extensions_sprite.h"

namespace DIderazodu {

using engine::Vec2;
using engine::Vec3;

float ExtensionsSprite::GetFixedHeight(const Sprite& sprite, float width) {
    const Vec2 size = Size(sprite);
    // A sprite of 2 by 1 at width 6 gives 6 / 2 * 1 = 3.
    return size.x > 0 ? width / size.x * size.y : 0;
}

float ExtensionsSprite::GetFixedWidth(const Sprite& sprite, float height) {
    const Vec2 size = Size(sprite);
    return size.y > 0 ? height / size.y * size.x : 0;
}

Vec3 ExtensionsSprite::GetScale(const Sprite& sprite, Vec2 desireSize, bool preserveAspect) {
    const Vec2 size = Size(sprite);
    if (size.x <= 0 || size.y <= 0) return Vec3(1);
    const Vec2 s = desireSize / size;
    if (preserveAspect) {
        // A 2 by 1 sprite wanted at 4 by 4 has factors 2 and 4; taking 4 makes it 8 by 4, which
        // covers the size and overhangs in x.
        const float m = std::max(s.x, s.y);
        return {m, m, 1};
    }
    return {s.x, s.y, 1};
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, float& uvLeft, float& uvTop, float& uvRight,
                              float& uvBottom, bool flipX, bool flipY) {
    if (!sprite.texture) {
        uvLeft = uvTop = uvRight = uvBottom = 0;
        return;
    }
    const Vec2 texture(sprite.texture->width(), sprite.texture->height());
    // A region 32 pixels wide starting at x 64 of a 256 pixel texture runs from 0.25 to 0.375.
    uvLeft = sprite.rectPosition.x / texture.x;
    uvRight = uvLeft + sprite.rectSize.x / texture.x;
    uvBottom = sprite.rectPosition.y / texture.y;
    uvTop = uvBottom + sprite.rectSize.y / texture.y;
    if (flipX) Swap(uvLeft, uvRight);
    if (flipY) Swap(uvTop, uvBottom);
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, Vec2& uv0, Vec2& uv1, Vec2& uv2, Vec2& uv3) {
    float left, top, right, bottom;
    GetUVs(sprite, left, top, right, bottom, false, false);
    uv0 = {left, bottom};
    uv1 = {left, top};
    uv2 = {right, bottom};
    uv3 = {right, top};
}

void ExtensionsSprite::GetUVs(const Sprite& sprite, Vec2& uv0, Vec2& uvSize) {
    if (!sprite.texture) return;
    Vec2 lowerLeft, upperLeft, lowerRight, upperRight;
    GetUVs(sprite, lowerLeft, upperLeft, lowerRight, upperRight);
    uv0 = lowerLeft;
    uvSize = upperRight - lowerLeft;
}

Vec2 ExtensionsSprite::NormalizedPivot(const Sprite& sprite) {
    const engine::Bounds box = sprite.bounds();
    Vec2 pivot(0.5f);
    // The box is relative to the pivot, so its centre lies opposite to the pivot's offset. With
    // centre 0.5 and extent 1 the box spans -0.5..1.5, and the pivot is at 0.5 - 0.5 / 1 * 0.5 =
    // 0.25. Each axis is tested alone, so a flat one keeps 0.5.
    for (int i = 0; i < 2; ++i)
        if (box.extents()[i] > 0) pivot[i] = 0.5f - box.center()[i] / box.extents()[i] * 0.5f;
    return pivot;
}

void ExtensionsSprite::FixPosByPivot(const Sprite& sprite, float& left, float& top, float& right,
                                     float& bottom, bool flipX, bool flipY) {
    const Vec2 p = NormalizedPivot(sprite);
    // Comes to 0.5 - p.x unflipped and p.x - 0.5 flipped, times the width. With pivot 0.25 and
    // width 4 the edges move by 1 or by -1.
    const float dx = ((flipX ? (p.x - 0.5f) * 2 : 0) - p.x + 0.5f) * (right - left);
    left += dx;
    right += dx;
    const float dy = ((flipY ? (p.y - 0.5f) * 2 : 0) - p.y + 0.5f) * (top - bottom);
    top += dy;
    bottom += dy;
}

}  // namespace DIderazodu

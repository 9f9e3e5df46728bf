/*
 * Describes a rectangle of a texture in pixels and converts it to metres and texture coordinates.
 */
#include "engine/render/texture_sprite.h"

namespace engine {

TextureSprite TextureSprite::Create(std::shared_ptr<Texture> texture, Vec2 pivot,
                                    float pixelsPerUnit) {
    // Read before the move below empties the pointer.
    const Vec2 size = texture ? Vec2(texture->width(), texture->height()) : Vec2(0);
    return Create(std::move(texture), Vec2(0), size, pivot, pixelsPerUnit);
}

TextureSprite TextureSprite::Create(std::shared_ptr<Texture> texture, Vec2 rectPosition,
                                    Vec2 rectSize, Vec2 pivot, float pixelsPerUnit) {
    TextureSprite s;
    s.texture = std::move(texture);
    s.rectPosition = rectPosition;
    s.rectSize = rectSize;
    s.pivot = pivot;
    s.pixelsPerUnit = pixelsPerUnit;
    return s;
}

bool TextureSprite::empty() const {
    return !texture || rectSize.x <= 0 || rectSize.y <= 0 || pixelsPerUnit <= 0;
}

// The empty() test also guards the division: 200 pixels at 100 per unit make 2 metres.
Vec2 TextureSprite::size() const { return empty() ? Vec2(0) : rectSize / pixelsPerUnit; }

Bounds TextureSprite::bounds() const {
    const Vec2 s = size();
    // A size of (1, 2) with pivot (0.5, 0) puts the centre at (0, 1), so the box stands on its
    // pivot.
    return Bounds::FromCenterSize(Vec3((Vec2(0.5f) - pivot) * s, 0), Vec3(s, 0));
}

Vec2 TextureSprite::uvMin() const {
    if (!texture) return Vec2(0);
    // Pixel 64 of a 256 wide texture gives 0.25.
    return rectPosition / Vec2(texture->width(), texture->height());
}

Vec2 TextureSprite::uvMax() const {
    if (!texture) return Vec2(0);
    return (rectPosition + rectSize) / Vec2(texture->width(), texture->height());
}

}  // namespace engine

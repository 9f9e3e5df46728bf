// A sprite: a rectangle of a texture shown flat in the world, with the point it is placed by (its
// pivot) and how many of its pixels make a metre. Sprite renderers draw one; a flip-book swaps
// one for the next. Regions are in pixels from the image's lower left corner, as the world's y
// grows upward; a sheet cut into regions wants its texture clamped and without mipmaps, so that
// neighbours do not bleed in.
#pragma once

#include <memory>

#include "engine/core/maths.h"
#include "engine/render/bounds.h"
#include "engine/render/texture.h"

namespace engine {

struct TextureSprite {
    std::shared_ptr<Texture> texture;  // null: an empty sprite, drawn as nothing
    Vec2 rectPosition{0};              // pixels: the region's lower left corner
    Vec2 rectSize{0};                  // pixels
    Vec2 pivot{0.5f};                  // in the region: (0, 0) its lower left, (1, 1) upper right
    float pixelsPerUnit = 100;

    // The whole texture.
    static TextureSprite Create(std::shared_ptr<Texture> texture, Vec2 pivot = Vec2(0.5f),
                                float pixelsPerUnit = 100);
    // One region of it.
    static TextureSprite Create(std::shared_ptr<Texture> texture, Vec2 rectPosition, Vec2 rectSize,
                                Vec2 pivot = Vec2(0.5f), float pixelsPerUnit = 100);

    // No texture, no area or no scale.
    bool empty() const;
    // Metres; zero when empty.
    Vec2 size() const;
    // The box it covers around its pivot, flat in z, in metres of its renderer's space.
    Bounds bounds() const;
    // The region's texture coordinates, u rightward and v upward from the image's bottom row;
    // zero when there is no texture.
    Vec2 uvMin() const;
    Vec2 uvMax() const;
};

}  // namespace engine

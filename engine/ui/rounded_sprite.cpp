/*
 * Draws a white square whose alpha alone carries the rounded shape, computed per pixel from the
 * signed distance to its edge, then stores it as a texture and returns a sprite sliced at the
 * border.
 */
#include "engine/ui/rounded_sprite.h"

#include <cmath>

#include "engine/ui/texture_store.h"

namespace engine {

Sprite MakeRoundedSprite(TextureStore& textures, float radius, float blur) {
    radius = glm::max(radius, 1.0f);
    // The lower limit also keeps the division by blur below away from zero.
    blur = glm::max(blur, 0.5f);
    // The corner and the fade around it fill the border; one stretchable pixel row between.
    const int border = static_cast<int>(std::ceil(radius + blur));
    // Radius 8 and blur 1 give a border of 9 and a size of 20.
    const int size = border * 2 + 2;
    UiBitmap image;
    image.width = image.height = size;
    image.format = PixelFormat::Rgba8;
    image.pixels.resize(static_cast<size_t>(size) * size * 4);
    const float half = static_cast<float>(size) * 0.5f;
    const float inner = half - radius - blur * 0.5f;  // where the straight sides begin
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Vec2 p{static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half};
            // Folds all four corners into one; beside a straight side one component is 0.
            const Vec2 q = glm::max(glm::abs(p) - Vec2(inner), Vec2(0));
            const float distance = glm::length(q) - radius;  // signed, negative inside
            const float coverage = glm::clamp(0.5f - distance / blur, 0.0f, 1.0f);
            // Smooths the ramp's ends; the edge itself stays at one half.
            const float a = coverage * coverage * (3 - 2 * coverage);
            uint8_t* px = &image.pixels[(static_cast<size_t>(y) * size + x) * 4];
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<uint8_t>(std::lround(a * 255));
        }
    Sprite sprite;
    sprite.texture = textures.Add(std::move(image));
    sprite.size = Vec2(static_cast<float>(size));
    const float b = static_cast<float>(border);
    sprite.border = RectOffset{b, b, b, b};
    return sprite;
}

}  // namespace engine

// Draws a sprite flat in the world where its object is: tinted, mirrored about its pivot on
// request, ordered against other see-through things by a sorting order, and optionally turned to
// face the camera. Unlit and casting no shadow; wholly see-through texels leave the depth alone.
#pragma once

#include <memory>

#include "engine/render/draw_item.h"
#include "engine/render/texture_sprite.h"

namespace engine {

class SpriteRenderer final : public RenderHook {
public:
    TextureSprite _sprite;
    Color _color{1};  // tints the sprite; its alpha fades it
    bool _flipX = false;
    bool _flipY = false;
    // See-through things of a higher order are drawn after those of a lower one, so at one
    // depth the higher shows on top; within one order they go far to near.
    int _sortingOrder = 0;
    // Faces the camera that draws it: the object's position and scale with the camera's turn.
    bool _billboard = false;

    // The sprite's box, mirrored by the flips, in the object's space.
    Bounds localBounds() const;
    // In the world, as the object's transform places it (a billboard turns with each camera).
    Bounds bounds() const;

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    Mat4 SpriteMatrix() const;  // the unit quad onto the sprite's box

    std::shared_ptr<Material> m_material;
};

}  // namespace engine

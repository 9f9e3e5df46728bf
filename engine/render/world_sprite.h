// Pictures and bars that stand in the world and face the camera: a marker over a head, a
// health or progress bar over a prop. Each draws in one call, unlit, not casting shadows.
#pragma once

#include <memory>

#include "engine/render/draw_item.h"
#include "engine/render/texture.h"

namespace engine {

// A coloured or textured quad at this object's position (plus an offset in the world).
class WorldSprite final : public RenderHook {
public:
    Vec2 _size{0.5f};                   // metres
    Vec3 _offset{0};                    // metres, in the world: above a head, say
    Color _color{1};                    // tints the texture; its alpha below 1 blends
    std::shared_ptr<Texture> _texture;  // null: a plain quad of _color

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
};

// A fill bar: a background with the fill growing from its left edge, inset by a border.
class WorldBar final : public RenderHook {
public:
    float _fill = 1;          // 0 empty to 1 full
    Vec2 _size{1.0f, 0.14f};  // metres
    Vec3 _offset{0};          // metres, in the world
    float _border = 0.025f;   // metres of background round the fill
    Color _fillColor{0.3f, 0.85f, 0.3f, 1};
    Color _backgroundColor{0.02f, 0.025f, 0.06f, 1};

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine

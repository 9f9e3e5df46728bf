// A line through points in the world (an aim line, a path, a rope), drawn as a flat ribbon that
// turns to face each camera, in one draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_item.h"

namespace engine {

class LineRenderer final : public RenderHook {
public:
    std::vector<Vec3> _points;  // in the world, or in this object's space without _worldSpace
    bool _worldSpace = true;
    float _width = 0.1f;  // metres
    Color _color{1};
    // Null: unlit in _color. A material of one's own is tinted by _color through the vertices.
    std::shared_ptr<Material> _material;

    void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) override;

private:
    std::shared_ptr<Mesh> m_mesh;
};

}  // namespace engine

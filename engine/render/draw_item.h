// One thing to draw for a camera: a range of a mesh with a material at a pose. Mesh renderers
// make these; RenderHook components (lines, sprites, particles) add their own.
#pragma once

#include <memory>
#include <span>

#include "engine/core/maths.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

struct DrawItem {
    std::shared_ptr<const Mesh> mesh;
    int subMesh = 0;
    const Material* material = nullptr;  // must live until the frame is drawn
    Mat4 model{1};
    Bounds bounds;  // in the world; what culling and the height fill use
    bool castShadows = true;
    bool receiveShadows = true;
    std::span<const Mat4> bones;  // skinned meshes; empty otherwise
    // Inverted-hull outline; width 0 draws none.
    float outlineWidth = 0;  // metres
    Color outlineColor{0, 0, 0, 1};
    // Part of a whole whose bounds hold the camera (a set's floor, walls and backdrop, drawn in
    // cells): drawn after what stands inside it, which hides it.
    bool surrounds = false;
    bool shadowOnly = false;  // drawn into the shadow map and not in the view
    bool moving = false;      // moved lately: its shadow is drawn every frame with the figures'
};

// A component that draws through the renderer by adding items for each camera.
class RenderHook : public Component {
public:
    // Items for this camera's view this frame; the renderer culls them by their bounds.
    virtual void CollectDraws(const Camera& camera, std::vector<DrawItem>& out) = 0;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

// Flat, textured quads drawn by the renderer for a layer above it (the UI): over the screen
// after every camera, or placed in the world after each screen camera's 3D pass. Each batch is
// one draw call; its texture may be a distance field, shaded with an outline.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/maths.h"
#include "engine/render/texture.h"

namespace engine {

struct OverlayVertex {
    Vec2 position;  // real pixels from the bottom left on the screen, else the layer's own units
    Vec2 uv;        // (0, 0) at the image's first row
    Color color;    // linear, alpha not premultiplied
};

struct OverlayBatch {
    std::shared_ptr<Texture> texture;  // null: plain white
    bool sdf = false;                  // the texture's red channel is a distance field
    float outline = 0;                 // outline width in the field's units, 0 to 0.5
    Color outlineColor{0, 0, 0, 1};
    bool clipped = false;
    Vec4 clip{0};  // min x, min y, max x, max y in the positions' units; outside is cut off
    int firstQuad = 0;
    int quadCount = 0;
};

struct OverlayLayer {
    bool worldSpace = false;
    Mat4 toWorld{1};  // world layers: their units to world metres
    std::vector<OverlayVertex>
        vertices;  // four a quad: bottom left, top left, top right, bottom right
    std::vector<OverlayBatch> batches;
};

// What the renderer asks for its overlays each time it draws a frame.
class OverlaySource {
public:
    virtual ~OverlaySource() = default;
    // Layers in drawing order, for a screen of this many real pixels.
    virtual void CollectOverlays(IVec2 screenPixels, std::vector<OverlayLayer>& out) = 0;
};

}  // namespace engine

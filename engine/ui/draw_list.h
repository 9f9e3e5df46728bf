// What the UI hands to a renderer: for each canvas, in drawing order, a list of quads and the
// batches that they merge into. Plain data in engine types; a renderer draws each batch with one
// call, as an orthographic pass after the 3D scene for screen canvases and in the world for world
// canvases.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/maths.h"
#include "engine/ui/rect.h"

namespace engine {

// 0 is plain white; the others name images in the UI's texture store.
using TextureId = uint32_t;
inline constexpr TextureId kWhiteTexture = 0;

struct UiVertex {
    Vec2 position;  // real pixels from the bottom left for screen canvases, else canvas units
    Vec2 uv;        // texture coordinates, (0, 0) at the image's first row
    Color color;    // linear, alpha not premultiplied
};

// How a distance-field quad is shaded. The field reads 0.5 at a glyph's edge and moves by 0.5
// across kSdfSpread pixels of the atlas.
struct SdfStyle {
    float outline = 0;  // width of the outline, in the field's units (0 none, up to 0.5)
    Color outlineColor{0, 0, 0, 1};
    friend bool operator==(const SdfStyle&, const SdfStyle&) = default;
};

struct UiQuad {
    // Bottom left, top left, top right, bottom right.
    std::array<UiVertex, 4> corners;
    TextureId texture = kWhiteTexture;
    bool sdf = false;  // the texture's red channel is a distance field
    SdfStyle sdfStyle;
};

// A run of quads that one draw call covers: one texture, one clip, one kind of shading.
struct UiBatch {
    TextureId texture = kWhiteTexture;
    bool sdf = false;
    SdfStyle sdfStyle;
    bool clipped = false;
    Rect clip;  // in the same units as the positions; drawing outside it is cut off
    int firstQuad = 0;
    int quadCount = 0;
};

struct UiDrawList {
    int sortOrder = 0;
    bool worldSpace = false;
    Mat4 canvasToWorld{1};  // for world canvases: canvas units to world metres
    std::vector<UiQuad> quads;
    std::vector<UiBatch> batches;
};

}  // namespace engine

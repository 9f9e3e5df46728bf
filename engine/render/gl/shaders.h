// GLSL ES 3.00 sources of the renderer's one shader family.
#pragma once

#include <string>

namespace engine::gl {

enum class Program { Toon, Unlit, Depth, Outline, Sky, Post, Sprite, DepthCopy, Count };

// How a mesh's vertices follow bones: not at all, each wholly one bone, or blended from several.
enum class Skinning { None, Rigid, Blended };

// What a fragment program is compiled with. A software rasteriser runs every instruction of a
// shader at every pixel, branch or no branch, so what a draw doesn't use is left out of its
// program instead of being switched off by a uniform.
struct FragmentFeatures {
    bool localLights = false;  // point and spot lights
    bool textured = true;      // samples the material's main texture
    bool heightFill = false;   // the fill colour below a height (the material's fill percent)
    bool graded = false;       // the post pass's colour grade and vignette
};

// The vertex and fragment sources of a program, skinned or not, with the given features.
std::string VertexSource(Program p, Skinning skinning);
std::string FragmentSource(Program p, FragmentFeatures features = {});

// Vertex attribute locations shared by every mesh program.
namespace attr {
inline constexpr int kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kBoneIndex = 4,
                     kBoneWeight = 5, kModel0 = 6, kData = 10;
}

}  // namespace engine::gl

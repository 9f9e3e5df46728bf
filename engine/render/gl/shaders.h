// GLSL ES 3.00 sources of the renderer's one shader family.
#pragma once

#include <string>

namespace engine::gl {

enum class Program { Toon, Unlit, Depth, Outline, Sky, Post, Sprite, DepthCopy, Count };

// How a mesh's vertices follow bones: not at all, each wholly one bone, or blended from several.
enum class Skinning { None, Rigid, Blended };

// The vertex and fragment sources of a program, skinned or not, with point and spot lights or
// without, sampling its material's texture or not.
std::string VertexSource(Program p, Skinning skinning);
std::string FragmentSource(Program p, bool localLights, bool textured = true);

// Vertex attribute locations shared by every mesh program.
namespace attr {
inline constexpr int kPosition = 0, kNormal = 1, kColor = 2, kUv = 3, kBoneIndex = 4,
                     kBoneWeight = 5, kModel0 = 6, kData = 10;
}

}  // namespace engine::gl

// The bone matrices of a skinned mesh, given by whatever poses it (the animation layer). Each
// matrix takes a vertex from the mesh's bind pose into the renderer object's local space.
#pragma once

#include <span>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class SkinPose : public Component {
public:
    // At most kMaxBones matrices, indexed by the mesh's bone indices.
    virtual std::span<const Mat4> skinMatrices() const = 0;

    static constexpr int kMaxBones = 48;
};

}  // namespace engine

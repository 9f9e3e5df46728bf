// The skin pose of a model whose bones are a Rig: each frame the skinning matrices follow the
// rig's bone transforms, relative to the model object that carries the mesh renderer.
#pragma once

#include <vector>

#include "engine/animation/rig.h"
#include "engine/core/ref.h"
#include "engine/render/skin_pose.h"

namespace content {

class RigSkinPose final : public engine::SkinPose {
public:
    engine::Ref<engine::Rig> _rig;

    std::span<const engine::Mat4> skinMatrices() const override;

private:
    mutable std::vector<engine::Mat4> m_matrices;
    mutable std::vector<uint64_t> m_versions;  // of each bone's transform, when last worked out
    mutable uint64_t m_rootVersion = ~0ull;
};

}  // namespace content

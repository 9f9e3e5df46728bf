/*
 * Turns the rig's bones into skinning matrices in the space of the object that carries this pose.
 * Matrices are cached beside transform versions, so a call reworks only bones that moved, or all
 * of them once the root has; a missing rig gives an empty span.
 */
#include "content/characters/rig_skin_pose.h"

#include "engine/scene/transform.h"

namespace content {

std::span<const engine::Mat4> RigSkinPose::skinMatrices() const {
    const engine::Rig* rig = _rig.Get();
    if (!rig) return {};
    const int n = std::min(rig->boneCount(), kMaxBones);
    m_matrices.resize(static_cast<size_t>(n), engine::Mat4(1));
    m_versions.resize(static_cast<size_t>(n), ~0ull);
    const engine::Transform& root = transform();
    const bool rootMoved = root.version() != m_rootVersion;
    m_rootVersion = root.version();
    const engine::Mat4 toModel = root.worldToLocal();
    const engine::Skeleton& skeleton = rig->skeleton();
    for (int i = 0; i < n; ++i) {
        const engine::Transform* bone = rig->bone(i);
        if (!bone) continue;
        const auto k = static_cast<size_t>(i);
        if (!rootMoved && bone->version() == m_versions[k]) continue;
        m_versions[k] = bone->version();
        // Read right to left: from the bind pose into the bone's space, out to the world, then
        // into the model's space.
        m_matrices[k] = toModel * bone->localToWorld() * skeleton.inverseBindMatrix(i);
    }
    return m_matrices;
}

}  // namespace content

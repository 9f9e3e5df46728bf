// Draws a mesh where its object is: one material for each sub-mesh, shadows cast and received on
// request. Materials are shared until material() asks for this renderer's own instance.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/skin_pose.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer final : public Component {
public:
    std::shared_ptr<Mesh> _mesh;
    std::vector<std::shared_ptr<Material>> _materials;
    bool _castShadows = true;
    bool _receiveShadows = true;
    // When set, the sun's shadow is drawn from this mesh instead, on the same bones: a coarser
    // copy whose shadow looks the same at the shadow map's resolution, in one range.
    std::shared_ptr<Mesh> _shadowMesh;
    // A skinned mesh follows these bones; its bounds grow by the margin to cover the poses.
    Ref<SkinPose> _skin;
    float _skinBoundsMargin = 0.5f;  // metres
    // An ink rim around the silhouette (contestants picked out), and its width.
    bool _outline = false;
    Color _outlineColor{0.02f, 0.025f, 0.06f, 1};
    float _outlineWidth = 0.03f;  // metres

    // The shared material of a sub-mesh (null when it has none).
    const std::shared_ptr<Material>& sharedMaterial(int index = 0) const;
    void SetSharedMaterial(std::shared_ptr<Material> material, int index = 0);
    // This renderer's own copy of a sub-mesh's material, made from the shared one on first use;
    // changing it changes only this renderer. Throws std::out_of_range for a missing index.
    Material& material(int index = 0);
    std::vector<Material*> materials();

    Bounds localBounds() const;
    Bounds bounds() const;  // in the world

    void OnEnable() override;
    void OnDisable() override;

    // Whether its transform changed in this frame or the one before, as the renderer saw it: a
    // shadow caster that moves is drawn with the posed figures, not into the still map.
    bool MovedLately(uint64_t frame) const;

private:
    std::vector<bool> m_ownsInstance;
    mutable uint64_t m_seenVersion = 0;  // of the transform, when last looked at
    mutable uint64_t m_movedFrame = 0;   // the last frame that counts as moving; 0: never moved
};

}  // namespace engine

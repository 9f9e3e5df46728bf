// Sits on a real camera and hands it to the live virtual camera: the highest priority among the
// enabled ones, the latest enabled winning ties. When the live one changes it blends from the
// last view over the blend time set for the pair. Runs after every late update, so the
// cameras see where their targets ended up this frame.
#pragma once

#include <optional>
#include <vector>

#include "engine/camera/camera_blend.h"
#include "engine/camera/camera_state.h"
#include "engine/scene/component.h"

namespace engine {

class VirtualCamera;

class CameraBrain final : public Component {
public:
    CameraBlendDefinition _defaultBlend;
    std::vector<CustomCameraBlend> _customBlends;  // the best match wins: both names, then "to"
    bool _ignoreTimeScale = false;                 // blends and damping run on real seconds

    VirtualCamera* activeVirtualCamera() const { return m_live.Get(); }
    bool isBlending() const { return m_blend.has_value(); }
    // The blend under way, or null.
    const CameraBlend* activeBlend() const { return m_blend ? &*m_blend : nullptr; }
    // The blend it would use from one camera to another.
    CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;

    // The live camera of the moment, from the enabled ones; null when there is none.
    static VirtualCamera* ChooseLive();

    // Once a frame, run by the camera layer.
    void UpdateBrain();

    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(const CameraState& s);

    Ref<VirtualCamera> m_live;
    bool m_hadLive = false;  // m_live was set, though its camera may have gone since
    std::optional<CameraBlend> m_blend;
    CameraState m_fromState;  // the outgoing view, kept while the camera that gave it lives
    CameraState m_output;
    bool m_blendStarted = false;  // the blend's first frame shows the outgoing view
};

}  // namespace engine

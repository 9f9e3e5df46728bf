/*
 * Copies lens settings to and from a Camera, mixes two camera states, and works out how far a
 * blend has come. CameraBlend turns elapsed time into a fraction, Weight eases it, and the brain
 * feeds the result to Lerp as t.
 */
#include "engine/camera/camera_state.h"

#include "engine/camera/camera_blend.h"
#include "engine/render/camera.h"

namespace engine {

CameraLens CameraLens::Of(const Camera& c) {
    return {c._fieldOfView, c._orthographic, c._orthographicSize, c._nearClip, c._farClip};
}

void CameraLens::ApplyTo(Camera& c) const {
    c._fieldOfView = fieldOfView;
    c._orthographic = orthographic;
    c._orthographicSize = orthographicSize;
    c._nearClip = nearClip;
    c._farClip = farClip;
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    t = Clamp01(t);
    CameraState s;
    s.position = glm::mix(a.position, b.position, t);
    s.rotation = Slerp(a.rotation, b.rotation, t);
    s.lens.fieldOfView = glm::mix(a.lens.fieldOfView, b.lens.fieldOfView, t);
    s.lens.orthographic = t < 0.5f ? a.lens.orthographic : b.lens.orthographic;
    s.lens.orthographicSize = glm::mix(a.lens.orthographicSize, b.lens.orthographicSize, t);
    s.lens.nearClip = glm::mix(a.lens.nearClip, b.lens.nearClip, t);
    s.lens.farClip = glm::mix(a.lens.farClip, b.lens.farClip, t);
    return s;
}

float CameraBlendDefinition::Weight(float progress) const {
    if (isCut()) return 1;
    const float t = Clamp01(progress);
    if (style == CameraBlendStyle::Linear) return t;
    // Slow at both ends: a progress of 0.25 weighs 0.0625 * 2.5, about 0.16, and 0.5 weighs 0.5.
    return t * t * (3 - 2 * t);
}

float CameraBlend::progress() const {
    // Returns before the division below, which a time of 0 would break.
    if (definition.isCut()) return 1;
    // Frame steps added up fall a hair short of the time they make.
    constexpr float kSlack = 1e-4f;  // seconds
    // With a time of 2, an elapsed 1.99995 already counts as done, which saves a further frame of
    // blending.
    if (elapsed >= definition.time - kSlack) return 1;
    return Clamp01(elapsed / definition.time);
}

}  // namespace engine

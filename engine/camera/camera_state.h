// What a virtual camera asks of the real one: where it stands, where it looks and through what
// lens. Brains mix two of these while they blend from one virtual camera to the next.
#pragma once

#include "engine/core/maths.h"

namespace engine {

class Camera;

struct CameraLens {
    float fieldOfView = 60;  // degrees, vertical
    bool orthographic = false;
    float orthographicSize = 5;  // metres: half the view's height
    float nearClip = 0.3f;       // metres
    float farClip = 500;         // metres

    static CameraLens Of(const Camera& camera);
    void ApplyTo(Camera& camera) const;
};

struct CameraState {
    Vec3 position{0};
    Quat rotation = kIdentity;
    CameraLens lens;

    // a at 0, b at 1; the projection switches halfway.
    static CameraState Lerp(const CameraState& a, const CameraState& b, float t);
};

}  // namespace engine

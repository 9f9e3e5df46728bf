// How a brain goes from one virtual camera to the next: a cut, or a blend over a time with an
// ease; and the blend under way, which game code may read or wait for.
#pragma once

#include <string>

#include "engine/core/ref.h"

namespace engine {

class VirtualCamera;

enum class CameraBlendStyle { Cut, EaseInOut, Linear };

struct CameraBlendDefinition {
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 2;  // seconds; 0 is a cut

    bool isCut() const { return style == CameraBlendStyle::Cut || time <= 0; }
    // The weight of the incoming camera at a fraction of the time, 0 to 1.
    float Weight(float progress) const;
};

// A blend for one pair of cameras, by the names of their objects; an empty name stands for any.
struct CustomCameraBlend {
    std::string _from;
    std::string _to;
    CameraBlendDefinition _blend;
};

struct CameraBlend {
    Ref<VirtualCamera> from;  // empty when it was a mix of two already, or has gone
    Ref<VirtualCamera> to;
    CameraBlendDefinition definition;
    float elapsed = 0;  // seconds

    float duration() const { return definition.time; }
    float progress() const;                                         // elapsed over duration, 0 to 1
    float weight() const { return definition.Weight(progress()); }  // of the incoming camera
    bool finished() const { return progress() >= 1; }
};

}  // namespace engine

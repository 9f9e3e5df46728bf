// A full-screen grade over what a screen camera draws (the hit flash, the slow-motion end),
// blended in by a weight that game code tweens. Put it on the camera's object.
#pragma once

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class PostEffect final : public Component {
public:
    float _weight = 1;      // 0 off, 1 the whole effect
    float _saturation = 1;  // 0 grey, 1 as drawn, above 1 richer
    float _contrast = 1;
    float _vignette = 0;  // 0 none, 1 dark corners
    Vec3 _tint{1};        // multiplies the image
};

}  // namespace engine

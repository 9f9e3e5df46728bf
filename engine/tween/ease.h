// The standard eases: how a tween spends its time between its start and its end. Each maps a
// fraction of the way in [0, 1] to a fraction of the change, 0 at 0 and 1 at 1; back and elastic
// overshoot on the way.
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased fraction at t; t outside [0, 1] is clamped.
float ApplyEase(Ease ease, float t);

}  // namespace engine

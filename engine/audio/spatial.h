// How a source is heard from the listener: the fading with distance and the direction it comes
// from, blended between flat (heard the same everywhere) and positional by the spatial blend.
#pragma once

#include "engine/core/maths.h"

namespace engine {

enum class AudioRolloff {
    Logarithmic,  // inverse distance: half as loud at twice the minimum distance
    Linear,       // straight down to silence at the maximum distance
};

// Volume factor 0..1 at a distance, in metres. Full up to minDistance; nothing changes past
// maxDistance (logarithmic keeps its last value there, linear is silent).
float Attenuation(float distance, float minDistance, float maxDistance, AudioRolloff rolloff);

struct SpatialMix {
    float gain = 1;                   // distance fading, blended in by the spatial blend
    Vec3 direction = axis::kForward;  // unit vector in the listener's frame (+x right, +z ahead)
    float blend = 0;                  // 0 flat, 1 fully positional
};

// sourceInListener: the source's position in the listener's own frame.
SpatialMix Spatialise(Vec3 sourceInListener, float spatialBlend, float minDistance,
                      float maxDistance, AudioRolloff rolloff);

}  // namespace engine

/*
 * Turns a source's place in the listener's frame into a gain and a direction. Spatialise gets the
 * distance fading from Attenuation, then mixes gain and direction with their flat values by the
 * blend.
 */
#include "engine/audio/spatial.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Attenuation(float distance, float minDistance, float maxDistance, AudioRolloff rolloff) {
    // Kept above 0 because lo / d divides by at least this much. With a minimum of 1, distance 4
    // gives 0.25.
    const float lo = std::max(minDistance, 1e-3f);
    const float hi = std::max(maxDistance, lo);
    const float d = std::clamp(distance, lo, hi);
    if (rolloff == AudioRolloff::Logarithmic) return lo / d;
    // With no range to fade over, a step avoids dividing by zero.
    if (hi <= lo) return distance <= lo ? 1.0f : 0.0f;
    return 1.0f - (d - lo) / (hi - lo);
}

SpatialMix Spatialise(Vec3 sourceInListener, float spatialBlend, float minDistance,
                      float maxDistance, AudioRolloff rolloff) {
    SpatialMix mix;
    mix.blend = std::clamp(spatialBlend, 0.0f, 1.0f);
    if (!(mix.blend > 0)) return mix;  // NaN counts as flat
    const float distance = glm::length(sourceInListener);
    const float fade = Attenuation(distance, minDistance, maxDistance, rolloff);
    // A fade of 0.25 at blend 0.5 gives 0.625.
    mix.gain = 1.0f + (fade - 1.0f) * mix.blend;
    // A partly positional source comes from between straight ahead and its real direction.
    const Vec3 real = distance > 1e-4f ? sourceInListener / distance : axis::kForward;
    const Vec3 blended = axis::kForward + (real - axis::kForward) * mix.blend;
    const float len = glm::length(blended);
    // For a source directly behind at blend 0.5 the two directions cancel out, so forward is used.
    mix.direction = len > 1e-4f ? blended / len : axis::kForward;
    return mix;
}

}  // namespace engine

/*
 * Computes the offset that a punch or shake adds at a given fraction of its length. PrepareWave
 * runs first and fills in the swing count and, for a shake, the jolt points; WaveOffset then only
 * reads them, so the same fraction gives the same offset.
 */
#include "engine/tween/wave.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace engine::detail {

void PrepareWave(Wave& wave, bool punch, float seconds) {
    const float swings = std::max(1.0f, std::round(wave.vibrato * seconds));
    wave.swings = swings;
    if (punch) return;
    const int jolts = std::max(2, static_cast<int>(swings));
    Random random = Random::Fresh();
    // The first and last points stay zero, so the shake starts and ends at rest. With 5 jolts
    // there are 6 points, and fading sizes of 0.8, 0.6, 0.4 and 0.2 between.
    wave.points.assign(static_cast<size_t>(jolts) + 1, Vec3{0});
    Vec3 direction = random.OnUnitSphere();
    for (int k = 1; k < jolts; ++k) {
        if (k > 1) {
            // Back the other way, strayed by up to randomness degrees about a side axis.
            const Vec3 side = SafeNormalize(glm::cross(direction, random.OnUnitSphere()),
                                            glm::cross(direction, axis::kUp));
            direction = AngleAxis(random.Range(0.0f, wave.randomness), side) * -direction;
        }
        const float size = wave.fadeOut ? static_cast<float>(jolts - k) / jolts : 1.0f;
        wave.points[static_cast<size_t>(k)] = direction * size * wave.amount;
    }
}

Vec3 WaveOffset(const Wave& wave, bool punch, float fraction) {
    const float f = std::clamp(fraction, 0.0f, 1.0f);
    if (punch) {
        // Out towards the punch first; the swings back are scaled by the elasticity.
        float s = std::sin(2 * kPi * wave.swings * f);
        if (s < 0) s *= wave.elasticity;
        return wave.amount * ((1 - f) * s);
    }
    if (wave.points.size() < 2) return Vec3{0};
    const float x = f * static_cast<float>(wave.points.size() - 1);
    // Capped so that i + 1 exists at fraction 1, where the mix lands wholly on the last point.
    const size_t i = std::min(static_cast<size_t>(x), wave.points.size() - 2);
    return glm::mix(wave.points[i], wave.points[i + 1], x - static_cast<float>(i));
}

}  // namespace engine::detail

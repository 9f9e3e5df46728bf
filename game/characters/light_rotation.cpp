/*
 * Swings each light back and forth between two random points, replacing the point behind it
 * whenever it reaches the one ahead. Start sizes the parallel arrays and draws the points and
 * speeds; Update then reads them by the same index as the light. A light that was missing at Start
 * has no points and is skipped from then on.
 */
#include "game/characters/light_rotation.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/scene/transform.h"

namespace {

engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = glm::length(v);
    // A vector too short to have a direction gives zero, which Update takes as a sign to skip the
    // light.
    return length > 1e-5f ? v / length : engine::Vec3(0);
}

}  // namespace

engine::Vec3 LightRotation::GetRandomPointInLowerCircle() {
    engine::Vec3 u;
    do {
        // Draws again until the point is not above the centre. About half of the draws pass, so
        // two are needed on average.
        u = engine::Random::Shared().InsideUnitSphere();
    } while (u.y * circleRadius > 0);
    return circleCenter + u * circleRadius;
}

void LightRotation::Start() {
    const size_t n = lightsToAffect.size();
    lightPoints.assign(n, {});
    lightDirection.assign(n, true);
    lightSpeeds.assign(n, 0);
    m_hasPoints.assign(n, false);
    for (size_t i = 0; i < n; ++i) {
        if (!lightsToAffect[i]) continue;
        const engine::Vec3 first = GetRandomPointInLowerCircle();
        const engine::Vec3 second = GetRandomPointInLowerCircle();
        lightPoints[i] = {first, second};
        lightSpeeds[i] = engine::Random::Shared().Range(minRotationSpeed, maxRotationSpeed);
        m_hasPoints[i] = true;
    }
}

void LightRotation::Update() {
    const float dt = engine::Time::deltaTime();
    // Checks both lengths because the light list is public and may have changed size since Start.
    for (size_t i = 0; i < lightsToAffect.size() && i < m_hasPoints.size(); ++i) {
        if (!lightsToAffect[i] || !m_hasPoints[i]) continue;
        engine::Transform& light = lightsToAffect[i]->transform();
        const bool towardSecond = lightDirection[i] != 0;
        const engine::Vec3 target = lightPoints[i][towardSecond ? 1 : 0];
        const engine::Vec3 look = Normalized(target - light.position());
        if (look == engine::Vec3(0)) continue;  // standing on its point: nowhere to turn
        const engine::Quat goal = engine::LookRotation(look);
        const engine::Quat now = light.rotation();
        const engine::Quat turned = engine::Angle(now, goal) == 0
                                        ? goal
                                        : engine::RotateTowards(now, goal, lightSpeeds[i] * dt);
        light.SetRotation(turned);
        // Within one degree counts as arrived, so an exact match is not needed.
        if (engine::Angle(turned, goal) < 1) {
            // Replace the point it just left and head back toward it.
            lightPoints[i][towardSecond ? 0 : 1] = GetRandomPointInLowerCircle();
            lightDirection[i] = towardSecond ? 0 : 1;
        }
    }
}

/*
 * Turns a swipe or an aim into an impulse in the same steps: a flat heading is normalised, tilted
 * by the arc, then scaled, so the tilt never alters the strength.
 */
#include "game/minigames/marble_shooting/marble_throw.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Game::marble_throw {

namespace {
// A turn about +x that lifts +z by the angle: its pitch is negative in a left-handed frame.
engine::Vec3 Tilt(engine::Vec3 flat, float arcAngle) {
    // With an arc of 30, (0, 0, 1) becomes (0, 0.5, 0.87) and (0, 0, -1) becomes (0, -0.5, -0.87);
    // x is untouched.
    const engine::Quat lift = glm::angleAxis(glm::radians(-arcAngle), engine::Vec3(1, 0, 0));
    return lift * flat;
}
}  // namespace

engine::Vec3 SwipeDirection(engine::Vec2 swipe, float arcAngle) {
    const engine::Vec3 flat(swipe.x, 0, swipe.y);
    // Normalising a zero vector would divide by zero, so a tap gives no direction and hence no
    // impulse.
    if (glm::length(flat) <= 0.00001f) return engine::Vec3(0);
    return Tilt(glm::normalize(flat), arcAngle);
}

engine::Vec3 SwipeImpulse(engine::Vec2 swipe, float forceMultiplier, float arcAngle) {
    return SwipeDirection(swipe, arcAngle) * glm::length(swipe) * forceMultiplier;
}

float OpponentAimX(bool offTarget, engine::Random& random) {
    if (!offTarget) return 0;
    for (;;) {
        const float x = random.Range(-10.0f, 10.0f);
        // Against the -10 of depth, 3 is about 17 degrees off the line and 10 is 45.
        if (x <= -3 || x >= 3) return x;
    }
}

engine::Vec3 OpponentImpulse(float aimX, int strength, float forceMultiplier, float arcAngle) {
    const engine::Vec3 direction = Tilt(glm::normalize(engine::Vec3(aimX, 0, -10)), arcAngle);
    return direction * 2.0f * forceMultiplier * static_cast<float>(strength);
}

}  // namespace Game::marble_throw

// The two ways a marble is thrown, as impulses: the player's swipe, whose length in screen units
// sets the strength and whose direction on the screen sets the heading, and the opponent's aim
// rule, straight at the hole or clearly off it. Both lift a throw toward +z by the arc angle and
// lower one toward -z by the same angle.
#pragma once

#include "engine/core/maths.h"
#include "engine/core/random.h"

namespace Game::marble_throw {

// The flat heading (d.x, 0, d.y) normalised, or zero for a swipe of no length, tilted by the arc.
engine::Vec3 SwipeDirection(engine::Vec2 swipe, float arcAngle);
// The impulse of a swipe: SwipeDirection times its length times the multiplier, newton seconds.
engine::Vec3 SwipeImpulse(engine::Vec2 swipe, float forceMultiplier, float arcAngle);

// The opponent's sideways aim: x in [-10, 10] drawn until |x| >= 3 when off target, else 0.
float OpponentAimX(bool offTarget, engine::Random& random);
// The opponent's impulse along (x, 0, -10) tilted by the arc, of strength 2 x multiplier x R,
// R a whole number from 300 to 374.
engine::Vec3 OpponentImpulse(float aimX, int strength, float forceMultiplier, float arcAngle);
inline constexpr int kOpponentStrengthMin = 300;
inline constexpr int kOpponentStrengthMax = 374;  // both ends possible

}  // namespace Game::marble_throw

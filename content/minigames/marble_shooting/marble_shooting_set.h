// The marbles yard's measures, shared by the scene, its marble and the bots and tests that play
// it. The hole is at the origin; the player throws from -z toward +z, the opponent from +z back.
#pragma once

#include "engine/core/maths.h"

namespace content::marbles {

inline constexpr engine::Vec3 kHole{0, 0, 0};
inline constexpr float kCupRadius = 0.45f;     // metres: the hole's mouth
inline constexpr float kCupDepth = 0.5f;       // metres below the dish's lip
inline constexpr float kDishRadius = 1.6f;     // metres: the shallow dish round the hole
inline constexpr float kDishDepth = 0.2f;      // metres from the yard's floor to the cup's lip
inline constexpr float kYardHalfWidth = 3.6f;  // metres, along x
inline constexpr float kYardBack = -7.4f;      // the wall behind the player
inline constexpr float kYardFront = 9.0f;      // the wall behind the opponent

// Where each side's marbles wait to be thrown: before the contestant, at hand height.
inline constexpr engine::Vec3 kPlayerMarble{0, 0.8f, -5.2f};
inline constexpr engine::Vec3 kOtherMarble{0, 0.8f, 6.8f};
inline constexpr engine::Vec3 kPlayerStand{-0.75f, 0, -5.9f};
inline constexpr engine::Vec3 kOtherStand{0.55f, 0, 7.5f};

inline constexpr float kMarbleRadius = 0.13f;  // metres
// Kilograms: the throws are impulses of 10 newton seconds a screen unit of swipe and about 6,700
// for the opponent, so this mass makes a swipe of about 400 units (two fifths of the screen's
// height) carry the player's marble to the hole, as the opponent's straight throw carries its.
inline constexpr float kMarbleMass = 560;

}  // namespace content::marbles

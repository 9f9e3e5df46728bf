// The candy game's measures and shapes, shared by the scene, its candies and the bots that play
// it.
#pragma once

#include <vector>

#include "engine/core/maths.h"

namespace content::dalgona {

inline constexpr int kShapes = 4;                 // circle, triangle, star, heart
inline constexpr float kPadSpacing = 5;           // metres between pad centres
inline constexpr float kPadZ = 2;                 // the pads' row
inline constexpr float kPadRadius = 1.8f;         // metres
inline constexpr float kBoardZ = 5.6f;            // the picture boards behind the pads
inline constexpr engine::Vec3 kTable{0, 0, -60};  // the candy room's centre, on the floor
inline constexpr float kTableTop = 0.9f;          // metres
inline constexpr float kCandyRadius = 0.55f;      // metres
inline constexpr float kOutline = 0.4f;           // metres: the shape's outer reach on the candy
inline constexpr float kGameTime = 40;            // seconds at the table

// The x of pad i, 0 to 3, left to right.
inline float PadX(int i) { return (static_cast<float>(i) - 1.5f) * kPadSpacing; }

// A shape's outline, closed (the last point joins the first), at most 1 from its centre, in the
// plane of its picture.
std::vector<engine::Vec2> ShapeOutline(int shape);

}  // namespace content::dalgona

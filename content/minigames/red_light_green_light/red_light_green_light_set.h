// The red-light field's measures, shared by the scene, its HUD and the bots that play it.
#pragma once

namespace content::rlgl {

inline constexpr float kHalfWidth = 14;    // metres either side of the middle
inline constexpr float kBack = -10;        // metres: the wall behind the start
inline constexpr float kBarrierZ = 3;      // the start barrier
inline constexpr float kStartLineZ = 5;    // the start line (a trigger tagged "Tool")
inline constexpr float kGoalZ = 62;        // the goal line (a trigger tagged "Goal")
inline constexpr float kFront = 76;        // the wall behind the finish area
inline constexpr float kDollZ = 80;        // the doll, on her plinth beyond the wall
inline constexpr float kSpawnRadius = 11;  // half-width of the contestants' line
inline constexpr int kContestants = 20;

}  // namespace content::rlgl

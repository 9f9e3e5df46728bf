// The dormitory's measures, shared by the scene, its HUD and the bots that play it.
#pragma once

namespace content::light_off {

inline constexpr float kHalfWidth = 15;    // metres either side of the middle (x), walls included
inline constexpr float kHalfDepth = 12;    // metres before and behind the middle (z)
inline constexpr float kWallHeight = 9;    // metres: the follow camera stays inside
inline constexpr float kBunkDepth = 2.3f;  // metres the bunks stand out from the long walls
// The open floor between the two rows of bunks, where the fight is.
inline constexpr float kFloorHalfWidth = kHalfWidth - kBunkDepth - 0.4f;
inline constexpr float kSpawnRadius = 10;  // metres round the middle where the NPCs start
inline constexpr int kContestants = 10;
inline constexpr int kPickups = 13;
inline constexpr float kGameTime = 45;  // seconds to survive

}  // namespace content::light_off

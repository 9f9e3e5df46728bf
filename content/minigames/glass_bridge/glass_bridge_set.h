// The glass bridge's measures, shared by the scene, its HUD and the bots that play it. Rows are
// 4 m apart and a running jump carries about 3.3 m, so the panes are 2.4 m long: a 1.6 m gap
// that a jump from near the edge clears with room to land.
#pragma once

namespace content::glass_bridge {

inline constexpr int kRows = 8;
inline constexpr float kPaneWidth = 2.2f;   // metres across x
inline constexpr float kPaneLength = 2.4f;  // metres along z
// Metres from the middle to each line's centre: 0.8 m of air between the lines, wider than a
// contestant, so that no one stands between two panes.
inline constexpr float kLineX = 1.5f;
inline constexpr float kFirstRowZ = 10;  // the first row's centre
inline constexpr float kStartEdgeZ = kFirstRowZ - kPaneLength * 0.5f - 1.6f;  // the start's edge
inline constexpr float kStartBackZ = -8;
inline constexpr float kWallZ = 5.5f;  // the start wall
// The player waits at the wall, in front of the crowd, with the bridge in full view.
inline constexpr float kPlayerStartZ = 4.5f;
inline constexpr float kSpawnRadius = 4;  // half-width of the contestants' line
inline constexpr float kDeckWidth = 12;   // metres across the start and end decks
inline constexpr float kDropY = -30;      // the floor far below
inline constexpr float kFallZoneY = -12;  // the fall zone's centre
inline constexpr int kContestants = 10;
inline constexpr float kPrepareTime = 5;  // seconds of green preview
inline constexpr float kGameTime = 60;    // seconds

// The last row's centre, and the end deck's near edge.
inline constexpr float LastRowZ() { return kFirstRowZ + 4.0f * (kRows - 1); }
inline constexpr float EndEdgeZ() { return LastRowZ() + kPaneLength * 0.5f + 1.6f; }
inline constexpr float kEndDeckLength = 14;
// Metres of the finish volume from the end deck's edge: a landing from the last row is past it.
inline constexpr float kFinishDepth = 1;

}  // namespace content::glass_bridge

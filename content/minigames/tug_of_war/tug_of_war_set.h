// The tug-of-war set's measures, shared by the scene, its HUD and the bots that play it. The
// rope runs along z over the gap in the middle: the player's team on the platform at -z, the
// opponents on the one at +z.
#pragma once

namespace content::tug {

inline constexpr float kGapHalf = 2;          // metres from the middle to each edge
inline constexpr float kFirstStand = 1;       // metres from the edge to the first in a line
inline constexpr float kSpacing = 0.85f;      // metres between two in a line
inline constexpr float kSide = 0.25f;         // metres from the rope to a contestant's middle
inline constexpr int kTeam = 10;              // contestants a side
inline constexpr int kPlayerPlace = 7;        // the player's place in its line, 0 at the front
inline constexpr float kPlatformLength = 26;  // metres from the edge to the back
inline constexpr float kPlatformWidth = 7;    // metres across
inline constexpr float kPitDepth = 30;        // metres from the platforms down to the pit floor
inline constexpr float kRopeHeight = 0.95f;   // metres over the platform
inline constexpr float kGameTime = 60;        // seconds on the clock

// Metres from the middle of the gap to the k-th of a line (0 at the front).
constexpr float StandDistance(int k) {
    return kGapHalf + kFirstStand + kSpacing * static_cast<float>(k);
}

}  // namespace content::tug

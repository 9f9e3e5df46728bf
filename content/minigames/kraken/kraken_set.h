// The final stage's measures, shared by the scene, its HUD and the bots that play it.
#pragma once

#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/maths.h"

namespace content::kraken {

inline constexpr float kStageRadius = 15.9f;  // metres: the floor ends here
inline constexpr float kFenceRadius = 15.8f;  // metres: the middle of the ring of bumpers
inline constexpr float kFenceDepth = 1;       // metres through the ring
inline constexpr float kDrumRadius = 16.3f;   // metres: the stage's painted side, at the top
inline constexpr float kSeaLevel = -14;       // metres: far enough below for a fall to kill
inline constexpr float kSpawnRadius = 8;      // metres: where the contestants start
inline constexpr float kKrakenZ = 38;         // metres: the kraken's head, behind the stage
inline constexpr int kContestants = 10;
inline constexpr float kNpcPace = 0.8f;  // the contestants' top speed, of the player's
inline constexpr float kChaseTime = 0;   // seconds an armed NPC hunts the player, give or take 1
inline constexpr float kStandTime = 6;   // seconds it then stands, give or take 1
inline constexpr engine::Vec3 kPlayerStart{0, 0, -13.5f};  // by the rim, clear of the others
inline constexpr int kSpear = 2;                           // the weapon id of the toy spear
inline constexpr float kPlayerDamage = 2.5f;  // the final's factor on a weapon's damage
inline constexpr float kSwingPace = 1.6f;     // the final's factor on the time between swings
inline constexpr float kLanceReach = 3.6f;    // metres: the spear's reach in the final

// The pick-up points: eight on an outer ring and five inside it, the middle one included, so
// that all eleven fighters find a weapon and swaps are left over.
inline std::array<engine::Vec3, 13> WeaponPoints() {
    std::array<engine::Vec3, 13> points{};
    for (int i = 0; i < 8; ++i) {
        const float a = (22.5f + 45.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
        points[static_cast<size_t>(i)] = {10.5f * std::sin(a), 0, 10.5f * std::cos(a)};
    }
    for (int i = 0; i < 4; ++i) {
        const float a = 90.0f * static_cast<float>(i) * std::numbers::pi_v<float> / 180;
        points[static_cast<size_t>(8 + i)] = {5 * std::sin(a), 0, 5 * std::cos(a)};
    }
    points[12] = {0, 0, 0};
    return points;
}

}  // namespace content::kraken

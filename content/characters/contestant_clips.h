// Every clip of the contestant's animation graph beyond the first few in clips.h, made in code on
// the humanoid skeleton: walking, climbing, five deaths and five victory dances, revive, knock-
// back, tug, sitting, carrying, pushing, knock-downs, the hand-game gestures, the fighting
// stances with a swing for each weapon (their hit frames carry "DealDamage") and the guard's
// rifle poses.
#pragma once

#include <array>

#include "content/characters/clip_writer.h"

namespace content {

inline constexpr const char* kDealDamageEvent = "DealDamage";

struct ContestantClips {
    ClipRef idle, walk, run, jump, fall, climb;
    std::array<ClipRef, 5> deaths;     // by "randomValue" 0 to 4
    std::array<ClipRef, 5> wins;       // by "randomValue" 0 to 4
    std::array<ClipRef, 3> falldowns;  // knock-downs, spread over "randomValue"
    ClipRef revive, knockback, tug, sit;
    ClipRef holdDown, holdUp;  // arms only, by "HoldingMotion"
    ClipRef pushIdle, pushHeavy, pushWalk;
    ClipRef rpsAction, rpsHorror;
    // Arms and chest only, by "Weapon": Empty 0, Slash 1, Spin 2, Stab 3, Smash 4.
    std::array<ClipRef, 5> stances;
    std::array<ClipRef, 5> attacks;  // the spin is a whole-body swing of the base layer
    ClipRef block;
    ClipRef rifleIdle, sniperIdle, rifleShot, sniperShot;  // the guard's
    ClipRef empty;  // keys nothing: a layer that shows it leaves the pose below alone
};

// Made once for the shared humanoid skeleton.
const ContestantClips& SharedContestantClips();

}  // namespace content

// The names of the contestant animation graph's parameters and states, as the animation system's
// integer hashes, worked out at compile time so that no call hashes a name.
#pragma once

#include "engine/animation/animation_graph.h"

namespace Game {

struct HashDictionary {
    static constexpr int velocityX = engine::AnimationHash("VelocityX");
    static constexpr int velocityZ = engine::AnimationHash("VelocityZ");
    static constexpr int climbY = engine::AnimationHash("ClimbY");
    static constexpr int jumping = engine::AnimationHash("Jumping");
    static constexpr int climbing = engine::AnimationHash("Climbing");
    static constexpr int win = engine::AnimationHash("Win");
    static constexpr int dead = engine::AnimationHash("Dead");
    static constexpr int revive = engine::AnimationHash("Ground");
    static constexpr int knockback = engine::AnimationHash("Knockback");
    static constexpr int tug = engine::AnimationHash("Tug");
    static constexpr int sit = engine::AnimationHash("Sitting");
    static constexpr int block = engine::AnimationHash("SlashEnd");
    static constexpr int IsHolding = engine::AnimationHash("IsHolding");
    static constexpr int HoldingMotion = engine::AnimationHash("HoldingMotion");
};

}  // namespace Game

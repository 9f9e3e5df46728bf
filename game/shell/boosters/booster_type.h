// BoosterType: what a booster gives: the jetpack, springy shoes, speed, strength, a hint or a
// shield; Null is no booster.
#pragma once

#include <cstdint>

namespace Game {

enum class BoosterType : int32_t {
    JetPack = 0,
    Shoes = 1,
    Speed = 2,
    Strength = 3,
    Hint = 4,
    Shield = 5,
    Null = 404,
};

}  // namespace Game

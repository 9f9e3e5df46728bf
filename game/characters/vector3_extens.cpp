/*
 * Measures vectors along the ground by leaving their height out.
 */
#include "game/characters/vector3_extens.h"

#include <cmath>

namespace Game::Vector3Extens {

engine::Vec3 XZ(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

// (3, 7, 4) gives 5.
float XZMagnitude(engine::Vec3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace Game::Vector3Extens

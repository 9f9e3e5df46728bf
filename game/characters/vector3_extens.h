// Small vector helpers of the gameplay code.
#pragma once

#include "engine/core/maths.h"

namespace Game::Vector3Extens {

// The vector on the ground plane: y set to 0.
engine::Vec3 XZ(engine::Vec3 v);
// The length of the vector's part on the ground plane.
float XZMagnitude(engine::Vec3 v);

}  // namespace Game::Vector3Extens

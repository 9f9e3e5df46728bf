#include "game/characters/vector3_extens.h"

namespace Game::Vector3Extens {

engine::Vec3 XZ(engine::Vec3 v) { return {v.x, 0.0f, v.z}; }

}  // namespace Game::Vector3Extens

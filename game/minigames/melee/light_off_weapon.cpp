/*
 * Spins a floor model by elapsed time about its parent's up axis, so 90 degrees a second over a
 * 0.02 second frame turns it 1.8 degrees.
 */
#include "game/minigames/melee/light_off_weapon.h"

#include "engine/core/time.h"
#include "engine/scene/transform.h"

namespace Game {

void LightOff_Weapon::Update() {
    if (_spinSpeed == 0) return;
    engine::Transform& t = transformCached();
    const float turn = glm::radians(_spinSpeed * engine::Time::deltaTime());
    t.SetLocalRotation(glm::angleAxis(turn, engine::axis::kUp) * t.localRotation());
}

}  // namespace Game

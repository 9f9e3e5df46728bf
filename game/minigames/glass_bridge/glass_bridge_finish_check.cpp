#include "game/minigames/glass_bridge/glass_bridge_finish_check.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/characters/player.h"
#include "game/minigames/glass_bridge/glass_bridge_player.h"

namespace Game {

// Only the player's contestant counts, and only on the far side: one who steps in and back out
// toward the bridge has not finished.
void GlassBridge_FinishCheck::OnTriggerExit(engine::Collider& other) {
    auto* rules = other.gameObject().GetComponentInParent<GlassBridge_Player>();
    if (!rules || !other.gameObject().GetComponentInParent<Player>()) return;
    if (other.transform().position().z < transform().position().z) return;
    rules->PlayerGoal();
}

}  // namespace Game

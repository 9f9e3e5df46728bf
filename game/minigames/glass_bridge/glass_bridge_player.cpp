/*
 * Ends the round once when the goal is open, setting isComplete before Result because the result
 * routine reads it.
 */
#include "game/minigames/glass_bridge/glass_bridge_player.h"

#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"

namespace Game {

void GlassBridge_Player::PlayerGoal() {
    if (isComplete || !gameplay || !gameplay->goalOpen()) return;
    isComplete = true;
    gameplay->Result();
}

}  // namespace Game

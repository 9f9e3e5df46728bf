/*
 * Tracks the player's contestant through the start and goal triggers, and passes a catch on to the
 * player and a guard.
 */
#include "game/minigames/red_light_green_light/rlgl_player.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/characters/ai_guar.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/player.h"
#include "game/minigames/red_light_green_light/red_light_green_light_gameplay.h"

namespace Game {

void RLGL_Player::GetTarget() {
    // The player is marked before the guards are looked at, so the catch stands even when no guard
    // is left to fire.
    if (Player* player = gameObject().GetComponentInParent<Player>()) player->SetTarget();
    std::vector<AI_Guar*> guards;
    for (const engine::Ref<AI_Guar>& g : aI_Guars)
        if (g) guards.push_back(g.Get());
    if (guards.empty()) return;
    AI_Guar* guard = guards[engine::Random::Shared().NextBelow(guards.size())];
    guard->SetTarget(transform());
}

void RLGL_Player::OnTriggerExit(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (tag == "Goal" && !isTarget && !isCompleted && gameplay && gameplay->goalOpen()) {
        // Set before ResultCheck, which reads it to choose the win; otherwise crossing the goal
        // would have the player shot.
        isCompleted = true;
        gameplay->ResultCheck();
    } else if (tag == "Tool" && !isStart) {
        isStart = true;
    }
}

}  // namespace Game

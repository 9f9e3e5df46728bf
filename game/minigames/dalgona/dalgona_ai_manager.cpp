/*
 * Sends the computer contestants to randomly drawn pads, and marks those it sets up with a
 * component.
 */
#include "game/minigames/dalgona/dalgona_ai_manager.h"

#include "engine/core/random.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_waypoint.h"

namespace Game {

void Dalgona_AI_Manager::SetRandomPosition() {
    if (pos.empty()) return;
    for (const engine::Ref<AI>& ai : _ai) {
        if (!ai) continue;
        // Roaming is switched off and the current movement stopped before the chase, so that the
        // old route does not compete with the pad.
        if (auto* roam = ai->gameObject().GetComponent<AIFollowWaypoint>()) roam->SetEnabled(false);
        ai->Stop();
        const auto r = engine::Random::Shared().NextBelow(pos.size());
        ai->Chase(pos[r].Get());
    }
}

void Dalgona_AI_Manager::SetUp(AI& ai, int) { ai.gameObject().AddComponent<Dalgona_AI>(); }

}  // namespace Game

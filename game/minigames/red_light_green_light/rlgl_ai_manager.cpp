/*
 * Draws the contestants' unique ids, spawns them, and gives each its red-light rules.
 */
#include "game/minigames/red_light_green_light/rlgl_ai_manager.h"

#include "engine/core/random.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/minigames/red_light_green_light/rlgl_ai.h"

namespace Game {

void RLGL_AI_Manager::Start() {
    ids = GenerateUniqueNumbers(_count);
    SpawnAI();
}

void RLGL_AI_Manager::SetUp(AI& ai, int i) {
    auto& rules = ai.character().gameObject().AddComponent<RLGL_AI>();
    // Indices 0 to 9 draw 0, 1 or 2 and so last one to three reds; index 10 lasts eleven.
    rules._surviveCount = i > 9 ? i : engine::Random::Shared().Range(0, 3);
}

}  // namespace Game

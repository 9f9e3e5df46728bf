/*
 * Spawns the computer contestants one by one: each is placed, dressed, handed to the game's SetUp,
 * given an idle length and labelled. SpawnAI only reads ids, so they must be filled before it
 * runs.
 */
#include "game/minigames/pattern/mini_game_ai_manager.h"

#include "engine/core/random.h"
#include "engine/ui/text.h"
#include "framework/extensions/extensions_vector.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/characters/character_renderer.h"
#include "game/minigames/pattern/contestant_numbers.h"
#include "game/shell/config/character_skin_config.h"

namespace Game {

// The numbers are returned, not stored in ids; storing them is left to the caller.
std::vector<int> MiniGameAIManager::GenerateUniqueNumbers(int n) const {
    return ContestantNumbers::Unique(n, countMessage());
}

engine::Vec3 MiniGameAIManager::SpawnPoint(int) {
    return {engine::Random::Shared().InsideUnitSphere().x * _randomPositionRadius, 0, 0};
}

void MiniGameAIManager::SpawnAI() {
    // Sized up front so that slot i belongs to NPC i; a slot stays empty when there is no template
    // or the instance has no AI.
    _ai.assign(static_cast<size_t>(_count), {});
    if (!_prefab) return;
    // With 4 looks and a start of 3, NPCs 0, 1 and 2 wear looks 3, 0 and 1.
    const size_t firstLook = _skins.empty() ? 0 : engine::Random::Shared().NextBelow(_skins.size());
    for (int i = 0; i < _count; ++i) {
        engine::GameObject& npc = engine::Instantiate(*_prefab);
        AI* ai = npc.GetComponent<AI>();
        if (!ai) continue;
        Character& character = ai->character();
        character.Revive(SpawnPoint(i), engine::LookRotation(engine::axis::kForward));
        if (!_skins.empty())
            if (CharacterRenderer* looks = character.rendererComp())
                looks->LoadSkin(*_skins[(firstLook + static_cast<size_t>(i)) % _skins.size()]);
        SetUp(*ai, i);
        // One draw serves as both ends of the range, which fixes the NPC's idle length.
        const float w = DIderazodu::ExtensionsVector2::RandomWithin(_idleDurationRange);
        ai->SetIdleDurationRange({w, w});
        _ai[static_cast<size_t>(i)] = ai;
        if (character.charId && static_cast<size_t>(i) < ids.size())
            character.charId->SetText(ContestantNumbers::Label(ids[static_cast<size_t>(i)]));
    }
}

}  // namespace Game

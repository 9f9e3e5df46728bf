// MiniGameAIManager: spawns a round's computer contestants from one template, each revived at its
// spawn point facing the goal (+z), given the game's own NPC component, one idle length of its
// own, and a distinct contestant number on its label. A game's manager states where and what.
#pragma once

#include <string>
#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "framework/core/mono_cached.h"

namespace Game {

class AI;
class CharacterSkinConfig;

class MiniGameAIManager : public DIderazodu::MonoCached {
public:
    const engine::Template* _prefab = nullptr;  // one NPC contestant: an AI over its Character
    int _count = 5;
    engine::Vec2 _idleDurationRange{0, 0.5f};  // seconds, both ends possible
    float _randomPositionRadius = 5;           // metres: half-width of the spawn line
    // The looks the NPCs wear, dealt out in turn from a random start; none leaves them as the
    // template has them.
    std::vector<const CharacterSkinConfig*> _skins;
    std::vector<engine::Ref<AI>> _ai;  // in spawn order
    std::vector<int> ids;              // their numbers, in the same order

    // n distinct numbers from 1 to 455; throws std::invalid_argument outside that.
    std::vector<int> GenerateUniqueNumbers(int n) const;
    // Spawns _count NPCs with the numbers in ids.
    void SpawnAI();

protected:
    // The message of the exception for a count out of range.
    virtual std::string countMessage() const { return "n inside 0- 456"; }
    // Where NPC i starts: on the spawn line through the origin by default.
    virtual engine::Vec3 SpawnPoint(int i);
    // The game's own set-up of NPC i, once it stands at its spawn point.
    virtual void SetUp(AI& ai, int i) = 0;
};

}  // namespace Game

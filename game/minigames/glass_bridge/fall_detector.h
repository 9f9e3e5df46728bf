// FallDetector: the zone under the bridge. A contestant that drops into it screams as it falls;
// the fall itself kills it (CharacterFallDetector). Marking the faller for the guard belongs to
// the guard mode's bridge arena and is not made here.
#pragma once

#include "framework/core/mono_cached.h"
#include "game/characters/character_collidable.h"

namespace Game {

class FallDetector final : public DIderazodu::MonoCached, public ICharacterCollidable {
public:
    void OnCollisionEnterFunc(Character&) override {}
    void OnCollisionExitFunc(Character&) override {}
    void OnTriggerEnterFunc(Character& character) override;
    void OnTriggerExitFunc(Character&) override {}
};

}  // namespace Game

// A surface that kills every contestant that touches it or enters it: lava, spikes, the water
// under a bridge.
#pragma once

#include "engine/scene/component.h"
#include "game/characters/character_collidable.h"

namespace Game {

class PlatformKill final : public engine::Component, public ICharacterCollidable {
public:
    void OnCollisionEnterFunc(Character& character) override { KillOnTouch(character); }
    void OnCollisionExitFunc(Character&) override {}
    void OnTriggerEnterFunc(Character& character) override { KillOnTouch(character); }
    void OnTriggerExitFunc(Character&) override {}

private:
    void KillOnTouch(Character& character);
};

}  // namespace Game

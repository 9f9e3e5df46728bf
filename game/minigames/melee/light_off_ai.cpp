/*
 * Binds the shared computer fighter to the fight in the dark, where the index given to Construct
 * decides who hunts and the component types decide who can be hit.
 */
#include "game/minigames/melee/light_off_ai.h"

#include "engine/scene/world.h"
#include "game/minigames/melee/light_off_player.h"

namespace Game {

void LightOff_AI::OnCreate() {
    MeleeAI::OnCreate();
    FindPlayer();
}

void LightOff_AI::Start() {
    if (!_player) FindPlayer();
}

void LightOff_AI::FindPlayer() {
    if (auto found = world().FindObjectsOfType<LightOff_Player>(); !found.empty())
        _player = found.front();
}

void LightOff_AI::Construct(int index) {
    curHp = hp;
    // Index 6 becomes a hunter; index 7 leaves the type as it was, which is Normal unless set
    // elsewhere.
    if (index % 3 == 0) _aiType = Combat_AIType::Target;
}

MeleePlayer* LightOff_AI::player() const { return _player.Get(); }

MeleeFighter* LightOff_AI::FoeOn(engine::GameObject& object) const {
    return object.GetComponent<LightOff_AI>();
}

MeleeFighter* LightOff_AI::PlayerOn(engine::GameObject& object) const {
    return object.GetComponent<LightOff_Player>();
}

}  // namespace Game

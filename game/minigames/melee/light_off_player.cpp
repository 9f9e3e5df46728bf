/*
 * Gives the shared player fighter what is special to the fight in the dark: a combat graph handed
 * over with each weapon, a camera move on falling and a win pose. Foes are the objects that carry
 * a LightOff_AI.
 */
#include "game/minigames/melee/light_off_player.h"

#include "engine/animation/animator.h"
#include "game/characters/camera_manager.h"
#include "game/characters/camera_tutorial.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/minigames/melee/light_off_ai.h"

namespace Game {

void LightOff_Player::SetAnimator(std::shared_ptr<const engine::AnimationGraph> controller, int id,
                                  Weapon type, float damage, float radius, float angle, float speed,
                                  engine::Ref<DIderazodu::AudioConfig> sfx) {
    Arm(std::move(controller), id, type, damage, radius, angle, speed, std::move(sfx));
}

void LightOff_Player::Win() {
    // Done before the animator is looked for, so the winner leaves the fighters' layer even when
    // no pose can be played.
    gameObjectCached().SetLayer(Character::kLayerDead);
    CharacterAnimator* animator = character() ? character()->animator() : nullptr;
    if (!animator) return;
    animator->PlayWin();
    // The combat layer's weight goes to 0 so that its stance does not blend over the win pose.
    if (engine::Animator* a = animator->animator())
        a->SetLayerWeight(CharacterAnimator::kCombatLayer, 0);
}

MeleeFighter* LightOff_Player::FoeOn(engine::GameObject& object) const {
    return object.GetComponent<LightOff_AI>();
}

void LightOff_Player::Falling() {
    if (cameraManager && cameraManager->cameraTutorial())
        cameraManager->cameraTutorial()->PlayEnd();
}

}  // namespace Game

/*
 * Hands the contestant's body over to physics at the start, detaches it from its parent when it
 * meets a trigger, and keeps it falling after death. Start has to find the Character first, since
 * the other two callbacks do nothing without it.
 */
#include "game/minigames/tug_of_war/tug_of_war_player.h"

#include "engine/camera/free_look_camera.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/characters/camera_manager.h"
#include "game/characters/character.h"
#include "game/characters/character_animator.h"
#include "game/characters/player.h"

namespace Game {

void TugOfWar_Player::Start() {
    if (!_char) _char = gameObject().GetComponent<Character>();
    if (!_char) return;
    _char->SetEnabled(false);
    _char->DisableDieByFalling();  // the whole drop to the pit, where the floor kills
    if (engine::CharacterMotor* motor = _char->motor()) {
        motor->rigidbody().SetKinematic(false);
        motor->rigidbody().SetUseGravity(true);
    }
}

void TugOfWar_Player::OnTriggerEnter(engine::Collider& other) {
    if (!other.isTrigger() || !_char || _char->isDead()) return;
    if (CharacterAnimator* animator = _char->animator()) animator->SetJumping(true);
    // Once detached, the body no longer moves with the sliding rope. The parent test lets a
    // further trigger pass without detaching again.
    if (transform().parent()) transform().SetParent(nullptr, true);
    // The follow camera stays at the edge and watches the drop.
    if (Player* player = Player::Instance())
        if (CameraManager* cameras = player->cameraManager(); cameras && cameras->_cineFreeLook)
            cameras->_cineFreeLook->_follow = {};
}

void TugOfWar_Player::Update() {
    if (!_char || !_char->isDead()) return;
    // Tested on each frame after death, because a body turned kinematic at any point would stop
    // falling.
    if (engine::CharacterMotor* motor = _char->motor(); motor && motor->rigidbody().isKinematic())
        motor->rigidbody().SetKinematic(false);
}

}  // namespace Game

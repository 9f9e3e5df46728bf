/*
 * Moves a character that enters one pad to the paired pad, with a flag on the receiving pad to
 * swallow the entry that the move itself causes.
 */
#include "game/characters/teleporter.h"

#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/characters/character_kc.h"

namespace Game {

void Teleporter::OnTriggerEnter(engine::Collider& other) {
    if (!isBeingTeleportedTo && _otherTeleporter)
        if (auto* controller = other.gameObject().GetComponent<CharacterKC>())
            if (engine::CharacterMotor* motor = controller->motor()) {
                engine::Transform& arrival = _otherTeleporter->transformCached();
                motor->SetPositionAndRotation(arrival.position(), arrival.rotation(), true);
                eventCharacterTeleport.Raise(*controller);
                // Entering pad A sets B's flag; the entry at B then skips the move and clears the
                // flag below, so the next entry at B teleports again.
                _otherTeleporter->isBeingTeleportedTo = true;
            }
    isBeingTeleportedTo = false;
}

}  // namespace Game

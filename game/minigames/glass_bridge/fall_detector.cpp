/*
 * Hands a contestant entering the zone to the fall detector on it or its children; without one,
 * nothing happens.
 */
#include "game/minigames/glass_bridge/fall_detector.h"

#include "engine/scene/game_object.h"
#include "game/characters/character.h"
#include "game/characters/character_fall_detector.h"

namespace Game {

void FallDetector::OnTriggerEnterFunc(Character& character) {
    if (auto* fall = character.gameObject().GetComponentInChildren<CharacterFallDetector>())
        fall->FallingSfx();
}

}  // namespace Game

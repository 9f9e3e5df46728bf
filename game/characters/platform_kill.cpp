/*
 * Kills the contestant first, then logs its object's name and this one's, on each touch or entry.
 */
#include "game/characters/platform_kill.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/characters/character.h"

namespace Game {

void PlatformKill::KillOnTouch(Character& character) {
    character.Kill();
    engine::log::Info("{} killed by {}", character.gameObject().name(), gameObject().name());
}

}  // namespace Game

// The lobby's cast as the characters kit plays it: the player's contestant from its template and
// computer contestants that roam the lobby's waypoints until they are sent to the gate.
#pragma once

#include <memory>

#include "game/shell/lobby/lobby_cast.h"

namespace content {

std::shared_ptr<Game::LobbyCast> MakeLobbyCast();

}  // namespace content

// The lobby scene: an arena with stands of numbered avatars, the piggy bank with the pot over it
// and the gate to the next game. The contestants and the player come from the characters kit,
// through the cast it is given.
#pragma once

#include <memory>

#include "engine/scene/assets.h"
#include "game/shell/lobby/lobby_cast.h"

namespace engine {
class Scene;
}

namespace content {

// The shipped lobby, with the characters kit's player and contestants.
void BuildLobby(engine::Scene& scene);

// cast and contestant may be empty: the lobby then has no walking contestants.
void BuildLobbyScene(engine::Scene& scene, std::shared_ptr<Game::LobbyCast> cast,
                     const engine::Template* contestant);

}  // namespace content

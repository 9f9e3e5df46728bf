// Sandboxes that only the test programs register: scenes for trying parts of the game by touch,
// which the shipped catalogue never holds.
#pragma once

namespace engine {
class Engine;
}

namespace play {

void RegisterTestScenes(engine::Engine& engine);

}  // namespace play

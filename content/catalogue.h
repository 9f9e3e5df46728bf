// The one explicit list of everything the game's editor would hold: scenes by build index and
// name, templates and configuration assets by resource path.
#pragma once

namespace engine {
class Engine;
}

namespace content {

// Registers every scene, template and asset with the engine. Build index 0 is the start-up scene.
void RegisterCatalogue(engine::Engine& engine);

}  // namespace content

#include "content/scenes/startup_scene.h"

#include "engine/scene/builder.h"

namespace content {

void BuildStartupScene(engine::Scene&) {
    // The game's start-up object arrives with the shell; until then the scene holds its root.
    engine::Build("Startup");
}

}  // namespace content

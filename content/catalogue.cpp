#include "content/catalogue.h"

#include "content/scenes/startup_scene.h"
#include "engine/scene/frame_loop.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    engine.scenes().Register("Startup", BuildStartupScene);
}

}  // namespace content

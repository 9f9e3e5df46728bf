#include "content/catalogue.h"

#include "content/characters/npc_template.h"
#include "content/scenes/startup_scene.h"
#include "content/ui/loading_screen.h"
#include "content/ui/view_canvas.h"
#include "engine/scene/frame_loop.h"

namespace content {

void RegisterCatalogue(engine::Engine& engine) {
    engine.scenes().Register("Startup", BuildStartupScene);
    RegisterViewCanvas(engine.assets());
    RegisterLoadingScreen(engine.assets());
    RegisterNpcTemplate(engine.assets());
}

}  // namespace content

/*
 * Gathers the sandboxes' registrations in one call; a new sandbox must be added here to be
 * loadable by name.
 */
#include "tests/play/test_scenes.h"

#include "tests/play/character_arena.h"
#include "tests/play/prop_arena.h"
#include "tests/play/sdk_test_scene.h"

namespace play {

void RegisterTestScenes(engine::Engine& engine) {
    RegisterCharacterArena(engine);
    RegisterPropArena(engine);
    RegisterSdkTestScene(engine);
}

}  // namespace play

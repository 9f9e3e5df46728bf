#include "tests/play/test_scenes.h"

#include "tests/play/character_arena.h"

namespace play {

void RegisterTestScenes(engine::Engine& engine) { RegisterCharacterArena(engine); }

}  // namespace play

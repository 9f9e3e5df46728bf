// The dressed test set of the renderer, for the demo and the benchmarks: the arena, its
// dressing, effects and sprites, the sun and the main camera, with stand-in contestants if asked.
#pragma once

namespace engine {
class Engine;
}

namespace engine::demo {

void BuildDemoSet(Engine& engine, bool standInFigures = true);

}  // namespace engine::demo

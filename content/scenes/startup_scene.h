// The start-up scene: the first thing the game builds.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildStartupScene(engine::Scene& scene);

}  // namespace content

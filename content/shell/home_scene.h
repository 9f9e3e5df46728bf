// The home scene: the player's figure on a podium under a marquee, the coins, the season run,
// free play, the skin shop, the rating and the settings.
#pragma once

namespace engine {
class Scene;
}

namespace content {

void BuildHomeScene(engine::Scene& scene);

}  // namespace content

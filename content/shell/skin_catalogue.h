// The skins as the shop and the run state know them: a configuration record for each of the
// contestants' twelve skins and the guard's two, with its pictures and its model, and the
// FactoryCharacter asset that lists them.
#pragma once

namespace engine {
class Engine;
}

namespace content {

void RegisterSkinCatalogue(engine::Engine& engine);

}  // namespace content

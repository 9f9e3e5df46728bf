// The skins as the shell lists them: FactoryCharacter's lists of the skin records, the shop's in
// the order of the figures (the first is a new player's) and the guard role's.
#pragma once

namespace engine {
class Engine;
}

namespace content::shell {

void RegisterCharacterConfig(engine::Engine& engine);

}  // namespace content::shell

// The skins as the shell lists them: one skin record per contestant and guard figure, with its
// shop picture, avatar and model, and FactoryCharacter's lists, the shop's in the order of the
// figures (the first is a new player's).
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace content::shell {

std::string SkinConfigPath(std::string_view name);  // "Skins/<name>"

void RegisterCharacterConfig(engine::Engine& engine);

}  // namespace content::shell

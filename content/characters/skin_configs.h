// The skins' configuration assets, "Skins/<name>" in the catalogue: each names its model
// template and carries its shop thumbnail and avatar, drawn from the model when first loaded.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Assets;
}

namespace content {

std::string SkinConfigPath(std::string_view name);  // "Skins/<name>"
void RegisterSkinConfigs(engine::Assets& assets);

}  // namespace content

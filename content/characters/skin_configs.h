// Where the skins' configuration assets live in the catalogue: "Skins/<name>", named as the
// skin designs are. Each names its model template (SkinModelPath) and carries the pictures of
// PicturesOf.
#pragma once

#include <string>
#include <string_view>

namespace content {

std::string SkinConfigPath(std::string_view name);  // "Skins/<name>"

}  // namespace content

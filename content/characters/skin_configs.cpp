/*
 * Forms a skin's catalogue path from its name; "Robot" would give "Skins/Robot".
 */
#include "content/characters/skin_configs.h"

#include <fmt/format.h>

namespace content {

std::string SkinConfigPath(std::string_view name) { return fmt::format("Skins/{}", name); }

}  // namespace content

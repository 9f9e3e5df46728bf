// The four candies of the candy game, each with two cuts of its outline into segments, and the
// crumbs a break leaves.
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace content {

std::string DalgonaCandyPath(int shape);
inline constexpr const char* kCandyCrumbs = "Dalgona/Crumbs";

// Registers the candies, their cuts, their sounds and the crumbs.
void RegisterDalgonaCandies(engine::Assets& assets);

}  // namespace content

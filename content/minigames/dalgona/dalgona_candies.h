// The four candies of the candy game, each with two cuts of its outline into segments, and the
// crumbs a break leaves.
#pragma once

#include <string>

namespace engine {
class Assets;
}

namespace content {

std::string DalgonaCandyPath(int shape);
// Cut 0 or 1 of a shape's outline into segments.
std::string DalgonaCutPath(int shape, int cut);
inline constexpr const char* kCandyCrumbs = "Dalgona/Crumbs";
inline constexpr const char* kCandyShards = "Dalgona/Shards";  // the cracked candy

// Registers the candies, their cuts, their sounds and the crumbs.
void RegisterDalgonaCandies(engine::Assets& assets);

}  // namespace content

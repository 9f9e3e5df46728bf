// The arena props that sets place: ladders, glass tiles, fading, killing and moving platforms,
// the little planet with its teleporter pads, and the road with its cars. Each is a template
// under "Props/", and a builder that fills a root, for sets that want their own sizes.
#pragma once

#include "engine/core/maths.h"

namespace engine {
class Assets;
class GameObject;
}  // namespace engine

namespace content::props {

inline constexpr const char* kLadder = "Props/Ladder";        // 4 m
inline constexpr const char* kGlassPane = "Props/GlassPane";  // the pane a tile makes
inline constexpr const char* kGlassTile = "Props/GlassTile";  // solid, 2 x 2 m
inline constexpr const char* kGlassTileBreakable = "Props/GlassTileBreakable";
inline constexpr const char* kFadePlatform = "Props/FadePlatform";      // 3 x 3 m
inline constexpr const char* kKillFloor = "Props/KillFloor";            // 6 x 6 m
inline constexpr const char* kMovingPlatform = "Props/MovingPlatform";  // 8 m there and back
inline constexpr const char* kPlanet = "Props/Planet";                  // 4 m radius
inline constexpr const char* kTeleporter = "Props/Teleporter";
inline constexpr const char* kRoad = "Props/Road";
inline constexpr const char* kCar = "Props/Car";

// The physics layer of glass splinters, which never meet each other.
inline constexpr int kSplinterLayer = 8;
// The physics layer of ladders, the only one that a climber's probe looks at.
inline constexpr int kLadderLayer = 10;

void RegisterProps(engine::Assets& assets);

// Each builds on a root at the origin, y up; the prop's walkable top is at y = 0 unless it says.
void BuildLadder(engine::GameObject& root, float height);  // foot at the origin, climbed along +z
// A tile: a holder that makes its pane (BuildGlassPane) and gives way when breakable.
void BuildGlassTile(engine::GameObject& root, bool breakable);
void BuildGlassPane(engine::GameObject& root);
void BuildFadePlatform(engine::GameObject& root);
void BuildKillFloor(engine::GameObject& root, engine::Vec2 size);
void BuildMovingPlatform(engine::GameObject& root, engine::Vec3 travel, float seconds);
void BuildPlanet(engine::GameObject& root, float radius);  // centred on the origin
void BuildTeleporter(engine::GameObject& root);
void BuildRoad(engine::GameObject& root, int cars, float secondsToCross, bool right);
void BuildCar(engine::GameObject& root);

}  // namespace content::props

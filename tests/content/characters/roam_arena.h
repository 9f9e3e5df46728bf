// A small walled arena for watching NPCs roam: two halves joined across a divider that is a low
// wall on one side, a pit in the middle and a strip of lethal ground on the other, with a
// waypoint graph whose edges cross each of them, so that a roamer must jump to get about.
#pragma once

#include <vector>

#include "engine/core/maths.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
namespace Game {
class AI;
class AIFollowWaypoint;
class AIWaypoint;
}  // namespace Game

namespace content::testing {

struct RoamArena {
    static constexpr float kHalf = 13;          // metres from the centre to the inner walls
    static constexpr float kDivider = 0.6f;     // metres from the centre line to each side
    static constexpr float kPitHalf = 3;        // metres: the pit spans x in [-3, 3]
    static constexpr float kWallHeight = 0.7f;  // metres, the low wall on the west side
    static constexpr float kPitDepth = 3;       // metres

    std::vector<Game::AIWaypoint*> waypoints;
    engine::GameObject* lava = nullptr;

    enum class Crossing { Wall, Pit, Lava };
    // Which part of the divider a point at x lies across.
    static Crossing CrossingAt(float x) {
        return x < -kPitHalf ? Crossing::Wall : (x > kPitHalf ? Crossing::Lava : Crossing::Pit);
    }
};

struct Roamer {
    engine::Ref<engine::GameObject> root;
    engine::Ref<Game::AI> ai;
    engine::Ref<Game::AIFollowWaypoint> roam;
};

// The floor, the divider, the walls and the waypoints; with dress, the set's paint and dressing
// for the camera (no colliders of its own).
RoamArena BuildRoamArena(engine::World& world, bool dress);
// NPCs from the template, revived on the waypoints in turn and roaming.
std::vector<Roamer> SpawnRoamers(const RoamArena& arena, int count);

}  // namespace content::testing

// A sandbox for the arena props (not shipped): one island with every prop on it, a ladder up a
// tower, a jetpack zone under a ledge too high to jump onto, a raft across a goo pit, fading
// stepping stones, glass tiles over the drop, a road with cars, and a teleporter to a little
// planet and back. A host revives the player at the start two seconds after each death. Its bot
// climbs, flies, rides, visits the planet and falls to its death through the glass, by touch.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace engine {
class Engine;
}

namespace play {

inline constexpr const char* kPropArena = "PropArena";

void RegisterPropArena(engine::Engine& engine);
std::unique_ptr<Bot> MakePropArenaBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

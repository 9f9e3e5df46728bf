// A small sandbox for the contestant (not shipped): an island to walk, look and jump on, with a
// long drop around it that kills, and a host that revives the player at the start two seconds
// after each death, with the jetpack. Its bot walks, looks, jumps, falls to its death, revives
// and flies the jetpack, by touch alone.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace engine {
class Engine;
}

namespace play {

inline constexpr const char* kCharacterArena = "CharacterArena";

void RegisterCharacterArena(engine::Engine& engine);
std::unique_ptr<Bot> MakeCharacterArenaBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

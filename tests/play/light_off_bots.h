// The fight in the dark's bots: one plays to win, grabbing the nearest weapon, taking on the armed
// fighters that come near and otherwise keeping to the quietest part of the floor; the other
// plays to lose, empty-handed, walking round the weapons up to whoever is armed.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeLightOffBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

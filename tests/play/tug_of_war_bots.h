// The tug of war's bots: one plays to win, tapping again each time the pull meter sinks toward
// the bottom of its band; the other plays to lose, tapping as fast as a hand can, which drives
// the meter over the band and lets the rope slide the wrong way.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeTugOfWarBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

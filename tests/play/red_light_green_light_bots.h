// The red-light round's bots: one plays to win, running on green and standing still before each
// red; the other plays to lose, running through every light.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeRedLightGreenLightBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

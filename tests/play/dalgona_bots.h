// The candy round's bots: one plays to win, standing on its pad and then tapping every segment of
// the outline in turn; the other plays to lose, tapping the middle of the candy.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeDalgonaBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

// The marbles duel's bots: one plays to win, swiping each marble straight up the yard with the
// length that carries it to the hole; the other plays to lose, flicking each one off to the side.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeMarbleShootingBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

// The final fight's bots: one plays to win, taking the nearest weapon and picking off the
// contestants one at a time; the other plays to lose, walking empty-handed into the fight.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeKrakenBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

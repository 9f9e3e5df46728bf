// The rounds that bots can play: one line a round.
#include "tests/play/bot.h"

namespace play {

const std::vector<RoundBots>& AllRoundBots() {
    static const std::vector<RoundBots> rounds = {};
    return rounds;
}

}  // namespace play

// The rounds that bots can play: one line a round.
#include "tests/play/bot.h"
#include "tests/play/character_arena.h"

namespace play {

const std::vector<RoundBots>& AllRoundBots() {
    static const std::vector<RoundBots> rounds = {
        {kCharacterArena, MakeCharacterArenaBot},
    };
    return rounds;
}

}  // namespace play

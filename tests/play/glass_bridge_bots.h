// The glass bridge's bots: one plays to win, memorising the green panes during the preview and
// jumping from safe pane to safe pane; the other plays to lose, jumping onto a breaking pane.
#pragma once

#include <memory>

#include "tests/play/bot.h"

namespace play {

std::unique_ptr<Bot> MakeGlassBridgeBot(engine::Engine& engine, uint64_t seed, bool toWin);

}  // namespace play

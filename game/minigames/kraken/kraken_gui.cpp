/*
 * Writes the badge text, so a count of 3 reads "3 left"; without a text object it does nothing.
 */
#include "game/minigames/kraken/kraken_gui.h"

#include <fmt/format.h>

namespace Game {

void Kraken_GUI::SetLeft(int count) {
    if (_left) _left->SetText(fmt::format("{} left", count));
}

}  // namespace Game

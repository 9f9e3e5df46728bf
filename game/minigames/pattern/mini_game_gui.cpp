/*
 * Reads back the texts of the HUD's two lines.
 */
#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

namespace {
const std::string& TextOf(const Announcement* line) {
    // Static, so that the reference returned for an unset line stays valid after the call.
    static const std::string kNone;
    return line && line->_txtMain ? line->_txtMain->_text : kNone;
}
}  // namespace

const std::string& MiniGameGUI::message() const { return TextOf(_announcement.Get()); }
const std::string& MiniGameGUI::clock() const { return TextOf(_gameTime.Get()); }

}  // namespace Game

/*
 * Holds the single definition of the tag that the header declares.
 */
#include "game/shell/game_constants.h"

namespace Game {

const std::string_view GameConstants::tagKill = "Kill";

}  // namespace Game

// DataDalgona: the candy game's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataDalgona final : public LevelRecord<DataDalgona> {};

}  // namespace Game

// DataTugOfWar: the tug of war's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataTugOfWar final : public LevelRecord<DataTugOfWar> {};

}  // namespace Game

// DataMarbleShooting: the marbles game's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataMarbleShooting final : public LevelRecord<DataMarbleShooting> {};

}  // namespace Game

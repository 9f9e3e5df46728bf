// DataKraken: the final fight's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataKraken final : public LevelRecord<DataKraken> {};

}  // namespace Game

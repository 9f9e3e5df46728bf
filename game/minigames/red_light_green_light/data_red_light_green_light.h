// DataRedLightGreenLight: the red-light game's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataRedLightGreenLight final : public LevelRecord<DataRedLightGreenLight> {};

}  // namespace Game

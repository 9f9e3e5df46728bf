// DataGlassBridge: the glass bridge's saved level, its free-play wins.
#pragma once

#include "game/minigames/pattern/level_record.h"

namespace Game {

class DataGlassBridge final : public LevelRecord<DataGlassBridge> {};

}  // namespace Game

// Fixture for the layer check: tests may include everything.
#pragma once
#include "app/options.h"
#include "engine/gizmos/handle.h"
#include "game/minigames/kraken/fight.h"

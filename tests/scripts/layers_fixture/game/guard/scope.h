// Fixture for the layer check: the guard mode drives mini-game arenas.
#pragma once
#include "game/minigames/drop/tiles.h"

// Fixture for the layer check: the shared pattern knows no single mini-game.
#pragma once
#include "game/characters/runner.h"
#include "game/minigames/drop/tiles.h"  // violation

// Fixture for the layer check: a character reaching a mini-game.
#pragma once
#include "game/minigames/drop/tiles.h"  // violation
#include "game/shell/home.h"
#include "sdk/core/start.h"

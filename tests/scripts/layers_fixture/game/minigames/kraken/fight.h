// Fixture for the layer check: the final fight borrows the weapons, nothing else.
#pragma once
#include "game/minigames/drop/tiles.h"  // violation
#include "game/minigames/melee/weapons.h"

// Fixture for the layer check: the maze borrows the weapons too.
#pragma once
#include "game/minigames/melee/weapons.h"

// Fixture for the layer check: the fight in the dark uses the weapons.
#pragma once
#include "game/minigames/melee/weapons.h"

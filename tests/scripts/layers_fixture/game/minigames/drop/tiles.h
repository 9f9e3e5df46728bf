// Fixture for the layer check: a mini-game uses the pattern and the guard, not another game.
#pragma once
#include "../pattern/round.h"
#include "content/drop/arena.h"  // violation
#include "game/guard/scope.h"
#include "game/minigames/melee/weapons.h"  // violation

// Fixture for the layer check: the melee weapons that three mini-games borrow.
#pragma once
#include "game/minigames/pattern/round.h"

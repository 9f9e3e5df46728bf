// Fixture for the layer check: the melee weapons that two other mini-games borrow.
#pragma once
#include "game/minigames/pattern/round.h"

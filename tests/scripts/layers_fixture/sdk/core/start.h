// Fixture for the layer check: the services layer reaching into the game.
#pragma once
#include "engine/core/handle.h"
#include "game/shell/home.h"  // violation

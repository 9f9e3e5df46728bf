// Fixture for the layer check: the shell knows no mini-game and not the guard mode.
#pragma once
#include "framework/core/hub.h"
#include "game/characters/runner.h"
#include "game/guard/scope.h"              // violation
#include "game/minigames/pattern/round.h"  // violation

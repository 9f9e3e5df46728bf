// Fixture for the layer check: content builds on every layer below the program.
#pragma once
#include "app/options.h"  // violation
#include "engine/tween/tween.h"
#include "game/minigames/drop/tiles.h"
#include "sdk/core/start.h"

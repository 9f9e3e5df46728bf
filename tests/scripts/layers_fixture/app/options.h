// Fixture for the layer check: the program holds no test code.
#pragma once
#include "content/drop/arena.h"
#include "tests/play/bot.h"  // violation

// Fixture for the layer check: the engine's lowest folder reaching upwards.
#pragma once
#include <vector>

#include "config_generated.h"
#include "engine/scene/node.h"  // violation
#include "vec.h"

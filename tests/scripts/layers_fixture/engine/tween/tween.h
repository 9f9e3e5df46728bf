// Fixture for the layer check: relative includes, and a folder outside the engine's order.
#pragma once
#include "../async/task.h"
#include "engine/device/settings.h"  // violation
#include "engine/gizmos/handle.h"    // violation

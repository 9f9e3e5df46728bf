// Fixture for the layer check: a scene header leaving the engine.
#pragma once
#include "engine/core/handle.h"
#include "framework/core/hub.h"  // violation

// Fixture for the layer check: the framework and the services layer stay apart.
#pragma once
#include "engine/scene/node.h"
#include "sdk/core/start.h"  // violation

// Fixture for the layer check: an angled include is still a project include.
#pragma once
#include <engine/tween/tween.h>  // violation
#include "../scene/node.h"

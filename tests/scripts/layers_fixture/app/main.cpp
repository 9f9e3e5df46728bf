// Fixture for the layer check: a source file, and a header of a layer that does not exist yet.
#include "engine/net/session.h"
#include "options.h"

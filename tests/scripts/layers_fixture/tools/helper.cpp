// violation: a folder that is not one of the layers.
#include "engine/core/vec.h"

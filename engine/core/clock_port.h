// The clock that the running engine reads; set by the frame loop when it starts.
#pragma once

#include "engine/core/time.h"

namespace engine {

const Clock* ActiveClock();
void SetActiveClock(const Clock* clock);

}  // namespace engine

/*
 * Holds one borrowed clock pointer, null until set and never freed here.
 */
#include "engine/core/clock_port.h"

namespace engine {
namespace {
const Clock* s_clock = nullptr;
}
const Clock* ActiveClock() { return s_clock; }
void SetActiveClock(const Clock* clock) { s_clock = clock; }
}  // namespace engine

// The incremental Halton sequence in bases 2, 3 and 5: evenly spread points in the unit cube,
// one more a call, for laying out sample positions.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"

namespace DIderazodu {

class LUtilsHaltonSequence {
public:
    static inline engine::Vec3 currentPosition{0};

    // Moves to the next point, changing only the flagged axes (every counter advances); gives
    // the number of points so far.
    static int64_t Increment(bool useX, bool useY, bool useZ);
    static void Reset();

private:
    static inline int64_t _base2 = 0;
    static inline int64_t _base3 = 0;  // base-3 digits in groups of two bits
    static inline int64_t _base5 = 0;  // base-5 digits in groups of three bits
};

}  // namespace DIderazodu

/*
 * Moves a point along the sequence by adding just the change made by the digits that differ
 * between one counter value and the next.
 */
#include "framework/collect/l_utils_halton_sequence.h"

namespace DIderazodu {

int64_t LUtilsHaltonSequence::Increment(bool useX, bool useY, bool useZ) {
    engine::Vec3& p = currentPosition;

    int64_t k = _base2;
    _base2 = k + 1;
    if (useX) {
        // The set bits of d mark the binary digits that change. From 1 to 2 both low bits do: x
        // loses 0.5 and gains 0.25.
        int64_t d = k ^ (k + 1);
        float s = 0.5f;
        do {
            p.x += (k & 1) ? -s : s;
            s *= 0.5f;
            d >>= 1;
            k >>= 1;
        } while (d > 0);
    }

    ++_base3;
    if (useY) {
        int64_t mask = 3, add = 1;
        const float third = 1.0f / 3.0f;
        float s = third;
        // A digit reaching 3 carries: binary 11 becomes 01 00, and y goes from 2/3 to 1/9.
        while ((_base3 & mask) == mask) {
            _base3 += add;
            p.y -= 2 * s;
            mask <<= 2;
            add <<= 2;
            s *= third;
        }
        p.y += s;
    }

    ++_base5;
    if (useZ) {
        int64_t mask = 7, add = 3, test = 5;
        float s = 0.2f;
        // A digit reaching 5 carries; adding 3 skips the unused codes 5 to 7.
        while ((_base5 & mask) == test) {
            _base5 += add;
            p.z -= 4 * s;
            mask <<= 3;
            add <<= 3;
            test <<= 3;
            s *= 0.2f;
        }
        p.z += s;
    }
    return _base2;
}

void LUtilsHaltonSequence::Reset() {
    currentPosition = engine::Vec3{0};
    _base2 = _base3 = _base5 = 0;
}

}  // namespace DIderazodu

// Seeded random numbers. Every source in a run derives from one seed, so a run replays exactly:
// Shared() is the run's own stream and Fresh() makes a new, independent stream from it.
#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/maths.h"

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 0);

    uint64_t NextU64();
    uint32_t NextU32() { return static_cast<uint32_t>(NextU64() >> 32); }

    // [lo, hi): hi excluded; lo when hi <= lo.
    int Range(int lo, int hi);
    // [lo, hi]: both ends possible.
    float Range(float lo, float hi);
    // [0, 1], both ends possible.
    float Value();
    bool Chance(float probability);

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();
    Quat Rotation();

    // Fisher-Yates from the last element down, any length.
    template <class T>
    void Shuffle(std::span<T> items) {
        for (size_t i = items.size(); i > 1; --i) {
            const size_t j = static_cast<size_t>(NextBelow(i));
            std::swap(items[i - 1], items[j]);
        }
    }

    // Uniform in [0, n) without modulo bias.
    uint64_t NextBelow(uint64_t n);

    // The run's seed; SetSeed restarts Shared() and Fresh() from it.
    static void SetSeed(uint64_t seed);
    static uint64_t Seed();
    static Random& Shared();
    static Random Fresh();

private:
    uint64_t m_s[4];
};

}  // namespace engine

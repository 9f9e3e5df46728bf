/*
 * Generates repeatable random numbers: a seed fills the four state words, NextU64 steps them, and
 * the other draws are built on it through NextBelow. SetSeed restarts both process-wide
 * generators, the shared one and the one that seeds Fresh, so equal seeds followed by equal calls
 * give equal results.
 */
#include "engine/core/random.h"

#include <cmath>

namespace engine {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

struct Seeds {
    uint64_t seed = 1;
    Random shared{1};
    Random fresh{~1ull};
};

Seeds& TheSeeds() {
    static Seeds s;
    return s;
}

}  // namespace

Random::Random(uint64_t seed) {
    uint64_t x = seed;
    // Mixing spreads small seeds such as 1 over all the bits, and its four outputs differ, so the
    // state is never all zero, which would yield only zeros.
    for (auto& s : m_s) s = SplitMix(x);
}

uint64_t Random::NextU64() {
    // xoshiro256**
    const uint64_t result = Rotl(m_s[1] * 5, 7) * 9;
    const uint64_t t = m_s[1] << 17;
    m_s[2] ^= m_s[0];
    m_s[3] ^= m_s[1];
    m_s[1] ^= m_s[2];
    m_s[0] ^= m_s[3];
    m_s[2] ^= t;
    m_s[3] = Rotl(m_s[3], 45);
    return result;
}

uint64_t Random::NextBelow(uint64_t n) {
    if (n <= 1) return 0;
    // A multiple of n. Draws at or above it are repeated, since a plain remainder would favour
    // small results.
    const uint64_t limit = ~0ull - (~0ull % n);
    uint64_t r;
    do r = NextU64();
    while (r >= limit);
    return r % n;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // hi is exclusive. Widening to 64 bits keeps the span from overflowing, even from INT_MIN to
    // INT_MAX.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
    return static_cast<int>(lo + static_cast<int64_t>(NextBelow(span)));
}

float Random::Value() {
    // 24 bits over [0, 2^24] inclusive so that both ends can come up.
    return static_cast<float>(NextBelow((1u << 24) + 1)) / static_cast<float>(1u << 24);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * Value(); }

bool Random::Chance(float p) { return Value() < p; }

Vec2 Random::InsideUnitCircle() {
    // Points in the square's corners are redrawn, which keeps the spread even; a call therefore
    // uses a varying number of draws.
    for (;;) {
        const Vec2 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 v{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}

Vec3 Random::OnUnitSphere() {
    for (;;) {
        const Vec3 v = InsideUnitSphere();
        const float sq = glm::dot(v, v);
        // Points near the centre are redrawn, as dividing by a tiny length would be imprecise.
        if (sq > 1e-4f) return v / std::sqrt(sq);
    }
}

Quat Random::Rotation() {
    const float u1 = Value(), u2 = Range(0.0f, 2 * kPi), u3 = Range(0.0f, 2 * kPi);
    const float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return glm::normalize(
        Quat{a * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)});
}

void Random::SetSeed(uint64_t seed) {
    Seeds& s = TheSeeds();
    s.seed = seed;
    s.shared = Random(seed);
    s.fresh = Random(~seed);
}

uint64_t Random::Seed() { return TheSeeds().seed; }
Random& Random::Shared() { return TheSeeds().shared; }
// Draws from its own generator, so making one leaves the shared sequence undisturbed.
Random Random::Fresh() { return Random(TheSeeds().fresh.NextU64()); }

}  // namespace engine

// A fingerprint of the world: every transform of the loaded scenes, in hierarchy order, hashed.
// Two runs with one seed and one input give one sequence of digests.
#pragma once

#include <cstdint>

namespace engine {

class World;

// FNV-1a over each object's name and its world pose, rounded to a tenth of a millimetre so that
// the last bit of a float doesn't count.
uint64_t HashTransforms(const World& world);

// Folds one digest into a running one.
inline uint64_t CombineDigest(uint64_t running, uint64_t next) {
    return (running ^ next) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull;
}

}  // namespace engine

/*
 * Blends two surfaces' friction or bounciness into one value; the larger mode in enum order picks
 * the rule, so swapping the surfaces changes nothing.
 */
#include "engine/physics/physics_material.h"

#include <algorithm>

namespace engine {

float PhysicsMaterial::Combine(float a, MaterialCombine modeA, float b, MaterialCombine modeB) {
    switch (std::max(modeA, modeB)) {
        case MaterialCombine::Average: return (a + b) * 0.5f;
        case MaterialCombine::Minimum: return std::min(a, b);
        case MaterialCombine::Multiply: return a * b;
        case MaterialCombine::Maximum: return std::max(a, b);
    }
    return (a + b) * 0.5f;
}

}  // namespace engine

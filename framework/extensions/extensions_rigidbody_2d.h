// Helpers on flat bodies: the push of an explosion, fading with the distance from it.
#pragma once

#include "engine/physics/rigidbody_2d.h"

namespace DIderazodu {

struct ExtensionsRigidbody2D {
    // Pushes the body away from explosionPosition (a non-zero upwardsModifier also lifts it):
    // explosionForce at the explosion itself, fading linearly to nothing at explosionRadius.
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                  engine::Vec2 explosionPosition, float explosionRadius,
                                  float upwardsModifier = 0,
                                  engine::ForceMode2D mode = engine::ForceMode2D::Force);
};

}  // namespace DIderazodu

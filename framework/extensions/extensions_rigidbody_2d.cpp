/*
 * Hands its arguments unchanged to the body's own AddExplosionForce, which works out the push; the
 * default lift and mode come from the helper's declaration.
 */
#include "framework/extensions/extensions_rigidbody_2d.h"

namespace DIderazodu {

void ExtensionsRigidbody2D::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              engine::Vec2 explosionPosition, float explosionRadius,
                                              float upwardsModifier, engine::ForceMode2D mode) {
    body.AddExplosionForce(explosionForce, explosionPosition, explosionRadius, upwardsModifier,
                           mode);
}

}  // namespace DIderazodu

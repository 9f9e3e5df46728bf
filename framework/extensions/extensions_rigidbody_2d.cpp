#include "framework/extensions/extensions_rigidbody_2d.h"

#include <algorithm>

namespace DIderazodu {

void ExtensionsRigidbody2D::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                              engine::Vec2 explosionPosition, float explosionRadius,
                                              float upwardsModifier, engine::ForceMode2D mode) {
    if (!(explosionRadius > 0)) return;                    // reaches nothing
    engine::Vec2 d = body.position() - explosionPosition;  // from the explosion to the body
    const float distance = glm::length(d);
    engine::Vec2 direction{0};
    if (upwardsModifier == 0) {
        if (distance > 0) direction = d / distance;
    } else {
        d.y += upwardsModifier;
        const float length = glm::length(d);
        if (length > 1e-5f) direction = d / length;
    }
    const float strength =
        explosionForce * (1 - std::clamp(distance / explosionRadius, 0.0f, 1.0f));
    if (strength == 0 || direction == engine::Vec2{0}) return;
    body.AddForce(direction * strength, mode);
}

}  // namespace DIderazodu

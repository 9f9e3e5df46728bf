// Private to the physics folder: where a ray first meets a box, a sphere or a capsule, worked out
// exactly. Bullet's general convex ray cast finds about the same point by iteration, at many
// times the cost, and rays are what the contestants' senses are made of.
#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::detail {

struct RayShapeHit {
    btScalar fraction = 1;      // of the way from the start to the end
    btVector3 normal{0, 0, 0};  // out of the shape, world space, unit length
};

// The ray from `from` to `to` against a box, sphere or capsule placed at `pose`, measured as
// Bullet measures these shapes (a box to its outer extents, margin included). False, leaving
// `hit` alone, for other shapes; otherwise `hit` holds the first touch, or nothing when the ray
// misses or, as in Bullet, starts inside the shape.
bool RayAgainstShape(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                     const btTransform& pose, std::optional<RayShapeHit>& hit);

}  // namespace engine::detail

// Private to the physics folder: cheap tests for a capsule moving in a straight line. One tells
// conservatively whether it can come near a box, sphere or capsule, so that sweeps skip the
// general test for shapes they cannot touch; the others find its first touch with a capsule, a
// sphere or a box directly from the distance between their axes, or its axis and the box.
#pragma once

#include <btBulletCollisionCommon.h>

#include <optional>

namespace engine::detail {

struct SweptCapsule {
    btVector3 a, b;    // the ends of the capsule's axis at the start, world space
    btVector3 motion;  // how far it moves, world space
    btScalar radius = 0;

    static SweptCapsule Of(const btCapsuleShape& shape, const btTransform& from,
                           const btVector3& motion);
};

// False only when every point of the swept capsule stays farther than `tolerance` (metres) from
// the shape placed at `pose`. Shapes it doesn't know of are never rejected.
bool MayTouch(const SweptCapsule& sweep, const btCollisionShape& shape, const btTransform& pose,
              btScalar tolerance);

struct SweepHit {
    btScalar fraction = 1;      // of the motion
    btVector3 normal{0, 0, 0};  // out of the other shape, towards the capsule
    btVector3 point{0, 0, 0};   // on the other shape
};

// The first time the swept capsule comes within `tolerance` metres of a still capsule (axis
// q0-q1) or sphere (q0 == q1) of the given radius. Returns false when it can't tell (the axes
// meet at the start), leaving `hit` alone; `hit` is empty when they never meet or part at once.
bool SweepAgainstAxis(const SweptCapsule& sweep, const btVector3& q0, const btVector3& q1,
                      btScalar radius, btScalar tolerance, std::optional<SweepHit>& hit);

// The first time the swept capsule comes within `tolerance` metres of a still box: half extents
// `inner`, grown by `margin` all round (rounded edges), placed at `pose`. Returns false, leaving
// `hit` alone, when the capsule's axis already meets the inner box at the start.
bool SweepAgainstBox(const SweptCapsule& sweep, const btVector3& inner, btScalar margin,
                     const btTransform& pose, btScalar tolerance, std::optional<SweepHit>& hit);

// Sweeps against an object made of at most four boxes, capsules and spheres (characters, walls
// and floors, mostly): far cheaper than Bullet's general sweep, and the same first touch of each
// part within `tolerance`, handed to `out` as Bullet would (a compound's part as the triangle
// index). False, having reported nothing, when the object has other shapes or the capsule starts
// in one of them: then the general sweep is the one to run.
bool SweepObject(const SweptCapsule& sweep, const btCollisionObject& object, btScalar tolerance,
                 btCollisionWorld::ConvexResultCallback& out);

}  // namespace engine::detail

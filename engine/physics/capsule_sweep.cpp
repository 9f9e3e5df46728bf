#include "engine/physics/capsule_sweep.h"

#include <algorithm>

namespace engine::detail {

namespace {

// The squared distance between the segments p0-p1 and q0-q1, and the closest points on each.
btScalar ClosestPoints(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                       const btVector3& q1, btVector3& onP, btVector3& onQ) {
    const btVector3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    const btScalar tiny = 1e-12f;
    if (a <= tiny && e <= tiny) {
        onP = p0;
        onQ = q0;
        return r.length2();
    }
    if (a <= tiny) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= tiny) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            if (denom > tiny * a * e) {
                s = std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1));
            } else {
                // Side by side: the middle of where they run alongside each other.
                const btScalar s0 = std::clamp(-c / a, btScalar(0), btScalar(1));
                const btScalar s1 = std::clamp((b - c) / a, btScalar(0), btScalar(1));
                s = (s0 + s1) * 0.5f;
            }
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    onP = p0 + d1 * s;
    onQ = q0 + d2 * t;
    return (onP - onQ).length2();
}

btScalar SegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                          const btVector3& q1) {
    btVector3 onP, onQ;
    return ClosestPoints(p0, p1, q0, q1, onP, onQ);
}

// A segment with a radius around it that holds the whole swept capsule: exact when the capsule
// moves along its axis, otherwise its axis moved half way with half the move added to the radius.
void Bound(const SweptCapsule& s, btVector3& p0, btVector3& p1, btScalar& radius) {
    const btVector3 axis = s.b - s.a;
    const btScalar len2 = axis.length2();
    const btScalar move2 = s.motion.length2();
    if (len2 > 1e-12f && axis.cross(s.motion).length2() <= 1e-8f * len2 * move2) {
        // Along the axis: the ends that lead and trail.
        const bool forward = axis.dot(s.motion) >= 0;
        p0 = forward ? s.a : s.a + s.motion;
        p1 = forward ? s.b + s.motion : s.b;
        radius = s.radius;
        return;
    }
    const btVector3 half = s.motion * 0.5f;
    p0 = s.a + half;
    p1 = s.b + half;
    radius = s.radius + btSqrt(move2) * 0.5f;
}

bool MayTouchBox(const SweptCapsule& s, const btBoxShape& box, const btTransform& pose,
                 btScalar tolerance) {
    const btTransform inv = pose.inverse();
    const btVector3 a = inv * s.a, b = inv * s.b;
    const btVector3 m = inv.getBasis() * s.motion;
    const btVector3 he = box.getHalfExtentsWithMargin();
    for (int k = 0; k < 3; ++k) {
        const btScalar lo = std::min({a[k], b[k], a[k] + m[k], b[k] + m[k]}) - s.radius;
        const btScalar hi = std::max({a[k], b[k], a[k] + m[k], b[k] + m[k]}) + s.radius;
        if (lo > he[k] + tolerance || hi < -he[k] - tolerance) return false;
    }
    return true;
}

bool MayTouchSegment(const SweptCapsule& s, const btVector3& q0, const btVector3& q1,
                     btScalar radius, btScalar tolerance) {
    btVector3 p0, p1;
    btScalar r = 0;
    Bound(s, p0, p1, r);
    const btScalar reach = r + radius + tolerance;
    return SegmentDistance2(p0, p1, q0, q1) <= reach * reach;
}

}  // namespace

SweptCapsule SweptCapsule::Of(const btCapsuleShape& shape, const btTransform& from,
                              const btVector3& motion) {
    btVector3 half(0, 0, 0);
    half[shape.getUpAxis()] = shape.getHalfHeight();
    return {from * -half, from * half, motion, shape.getRadius()};
}

bool MayTouch(const SweptCapsule& s, const btCollisionShape& shape, const btTransform& pose,
              btScalar tolerance) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE:
            return MayTouchBox(s, static_cast<const btBoxShape&>(shape), pose, tolerance);
        case SPHERE_SHAPE_PROXYTYPE: {
            const auto& sphere = static_cast<const btSphereShape&>(shape);
            return MayTouchSegment(s, pose.getOrigin(), pose.getOrigin(), sphere.getRadius(),
                                   tolerance);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            return MayTouchSegment(s, pose * -half, pose * half, capsule.getRadius(), tolerance);
        }
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            for (int i = 0; i < compound.getNumChildShapes(); ++i)
                if (MayTouch(s, *compound.getChildShape(i), pose * compound.getChildTransform(i),
                             tolerance))
                    return true;
            return false;
        }
        default: return true;
    }
}

bool SweepAgainstAxis(const SweptCapsule& s, const btVector3& q0, const btVector3& q1,
                      btScalar radius, btScalar tolerance, std::optional<SweepHit>& hit) {
    const btScalar touch = s.radius + radius;
    btScalar t = 0;
    // Advances by the gap over the closing speed: the distance between two convex shapes
    // moving apart in a straight line is convex in time, so this never passes the first touch.
    for (int i = 0; i < 32; ++i) {
        const btVector3 shift = s.motion * t;
        btVector3 onP, onQ;
        const btScalar d = btSqrt(ClosestPoints(s.a + shift, s.b + shift, q0, q1, onP, onQ));
        if (d < 1e-5f) {
            if (t == 0) return false;  // axes already meet: no normal to go by
            hit.reset();
            return true;
        }
        const btVector3 n = (onP - onQ) / d;
        const btScalar closing = -s.motion.dot(n);
        if (d <= touch + tolerance) {
            if (closing <= SIMD_EPSILON) {
                hit.reset();
            } else {
                hit = SweepHit{t, n, onQ + n * radius};
            }
            return true;
        }
        if (closing <= SIMD_EPSILON) break;
        t += (d - touch) / closing;
        if (t > 1) break;
    }
    hit.reset();
    return true;
}

}  // namespace engine::detail

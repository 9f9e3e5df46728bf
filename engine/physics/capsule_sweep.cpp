#include "engine/physics/capsule_sweep.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// The squared distance between the segment from p along d and the box of half extents `he` about
// the origin, and the closest points of each. Along the segment the squared distance is a convex
// sum of squares that changes form only where a coordinate crosses a face's plane: between those
// places it is one quadratic, whose least value is found directly.
btScalar SegmentBoxDistance2(const btVector3& p, const btVector3& d, const btVector3& he,
                             btVector3& onSegment, btVector3& onBox) {
    // The places, in order, from 0 to 1 (at most six between them).
    std::array<btScalar, 8> cuts{0, 1};
    size_t n = 2;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-12f) continue;
        for (const btScalar plane : {-he[k], he[k]}) {
            const btScalar s = (plane - p[k]) / d[k];
            if (!(s > 0 && s < 1)) continue;
            size_t at = n++;
            for (; cuts[at - 1] > s; --at) cuts[at] = cuts[at - 1];
            cuts[at] = s;
        }
    }
    btScalar best = BT_LARGE_FLOAT, bestS = 0;
    for (size_t i = 0; i + 1 < n; ++i) {
        const btScalar lo = cuts[i], hi = cuts[i + 1];
        const btScalar mid = (lo + hi) * 0.5f;
        // On this piece each coordinate stays below, within or above the box, and the squared
        // distance is qa s^2 + qb s and a constant. Where it is flat (the axis runs alongside a
        // face), the middle of the piece stands for it.
        btScalar qa = 0, qb = 0;
        for (int k = 0; k < 3; ++k) {
            const btScalar x = p[k] + d[k] * mid;
            const btScalar face = x < -he[k] ? -he[k] : x > he[k] ? he[k] : x;
            if (face == x) continue;
            const btScalar c = p[k] - face;
            qa += d[k] * d[k];
            qb += 2 * d[k] * c;
        }
        const btScalar s = qa > 1e-12f ? std::clamp(-qb / (2 * qa), lo, hi) : mid;
        const btVector3 x = p + d * s;
        btVector3 q;
        for (int k = 0; k < 3; ++k) q[k] = std::clamp(x[k], -he[k], he[k]);
        const btScalar gap2 = (x - q).length2();
        if (gap2 < best) {
            best = gap2;
            bestS = s;
        }
    }
    onSegment = p + d * bestS;
    for (int k = 0; k < 3; ++k) onBox[k] = std::clamp(onSegment[k], -he[k], he[k]);
    return best;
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

namespace {

struct Gap {
    btScalar distance = 0;
    btVector3 normal{0, 0, 0};  // unit, out of the still shape towards the moving one
    btVector3 point{0, 0, 0};   // on the still shape
};

// Advances by the gap over the closing speed: the distance between two convex shapes moving
// apart in a straight line is convex in time, so this never passes the first touch. `measure(t,
// gap)` gives the gap after the fraction t of the motion (its normal only when the distance is
// above zero), or false when it can't tell. A touch that is still being closed in on after many
// steps (a glancing one) is left untold.
template <class Measure>
bool AdvanceToTouch(const btVector3& motion, btScalar touch, btScalar tolerance, Measure&& measure,
                    std::optional<SweepHit>& hit) {
    btScalar t = 0;
    for (int i = 0; i < 32; ++i) {
        Gap g;
        if (!measure(t, g)) return false;
        if (g.distance < 1e-5f) {
            if (t == 0) return false;  // they already meet: no normal to go by
            hit.reset();
            return true;
        }
        const btScalar closing = -motion.dot(g.normal);
        if (g.distance <= touch + tolerance) {
            if (closing <= SIMD_EPSILON) {
                hit.reset();
            } else {
                hit = SweepHit{t, g.normal, g.point};
            }
            return true;
        }
        if (closing > SIMD_EPSILON) t += (g.distance - touch) / closing;
        if (closing <= SIMD_EPSILON || t > 1) {
            hit.reset();  // parting, or not meeting within the motion
            return true;
        }
    }
    return false;
}

}  // namespace

bool SweepAgainstAxis(const SweptCapsule& s, const btVector3& q0, const btVector3& q1,
                      btScalar radius, btScalar tolerance, std::optional<SweepHit>& hit) {
    auto measure = [&](btScalar t, Gap& g) {
        const btVector3 shift = s.motion * t;
        btVector3 onP, onQ;
        g.distance = btSqrt(ClosestPoints(s.a + shift, s.b + shift, q0, q1, onP, onQ));
        if (g.distance >= 1e-5f) {
            g.normal = (onP - onQ) / g.distance;
            g.point = onQ + g.normal * radius;
        }
        return true;
    };
    return AdvanceToTouch(s.motion, s.radius + radius, tolerance, measure, hit);
}

bool SweepAgainstBox(const SweptCapsule& s, const btVector3& inner, btScalar margin,
                     const btTransform& pose, btScalar tolerance, std::optional<SweepHit>& hit) {
    const btTransform inv = pose.inverse();
    const btVector3 a = inv * s.a;
    const btVector3 axis = inv.getBasis() * (s.b - s.a);
    const btVector3 motion = inv.getBasis() * s.motion;
    auto measure = [&](btScalar t, Gap& g) {
        btVector3 onAxis, onBox;
        g.distance = btSqrt(SegmentBoxDistance2(a + motion * t, axis, inner, onAxis, onBox));
        if (g.distance >= 1e-5f) {
            const btVector3 n = (onAxis - onBox) / g.distance;
            g.normal = pose.getBasis() * n;
            g.point = pose * (onBox + n * margin);
        }
        return true;
    };
    return AdvanceToTouch(s.motion, s.radius + margin, tolerance, measure, hit);
}

namespace {

// The axis and radius of a capsule or sphere.
bool AxisOf(const btCollisionShape& shape, const btTransform& pose, btVector3& q0, btVector3& q1,
            btScalar& radius) {
    if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        q0 = q1 = pose.getOrigin();
        radius = static_cast<const btSphereShape&>(shape).getRadius();
        return true;
    }
    if (shape.getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return false;
    const auto& capsule = static_cast<const btCapsuleShape&>(shape);
    btVector3 half(0, 0, 0);
    half[capsule.getUpAxis()] = capsule.getHalfHeight();
    q0 = pose * -half;
    q1 = pose * half;
    radius = capsule.getRadius();
    return true;
}

bool SweepShape(const SweptCapsule& s, const btCollisionShape& shape, const btTransform& pose,
                btScalar tolerance, std::optional<SweepHit>& hit) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const auto& box = static_cast<const btBoxShape&>(shape);
        return SweepAgainstBox(s, box.getHalfExtentsWithoutMargin(), box.getMargin(), pose,
                               tolerance, hit);
    }
    btVector3 q0, q1;
    btScalar radius = 0;
    return AxisOf(shape, pose, q0, q1, radius) &&
           SweepAgainstAxis(s, q0, q1, radius, tolerance, hit);
}

}  // namespace

bool SweepObject(const SweptCapsule& s, const btCollisionObject& o, btScalar tolerance,
                 btCollisionWorld::ConvexResultCallback& out) {
    const btCollisionShape* shape = o.getCollisionShape();
    const btTransform& pose = o.getWorldTransform();
    const bool compound = shape->getShapeType() == COMPOUND_SHAPE_PROXYTYPE;
    const auto* parts = compound ? static_cast<const btCompoundShape*>(shape) : nullptr;
    const int count = compound ? parts->getNumChildShapes() : 1;
    std::array<std::optional<SweepHit>, 4> hits;
    if (count > static_cast<int>(hits.size())) return false;
    // Every part is worked out before any is reported, so that an object is reported whole or
    // left to the general sweep whole.
    for (int i = 0; i < count; ++i) {
        auto& h = hits[static_cast<size_t>(i)];
        if (!(compound ? SweepShape(s, *parts->getChildShape(i), pose * parts->getChildTransform(i),
                                    tolerance, h)
                       : SweepShape(s, *shape, pose, tolerance, h)))
            return false;
    }
    for (int i = 0; i < count; ++i) {
        const auto& h = hits[static_cast<size_t>(i)];
        if (!h || h->fraction >= out.m_closestHitFraction) continue;
        btCollisionWorld::LocalShapeInfo info;
        info.m_shapePart = -1;
        info.m_triangleIndex = compound ? i : -1;
        btCollisionWorld::LocalConvexResult r(&o, compound ? &info : nullptr, h->normal, h->point,
                                              h->fraction);
        out.addSingleResult(r, true);
    }
    return true;
}

}  // namespace engine::detail

#include "engine/physics/shape_rays.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

namespace {

// Local space: the box is centred at the origin.
// Each of these knows its shape, so returns true; it is Bullet's rule that a ray which starts
// inside a shape doesn't meet it.
bool RayBox(const btVector3& o, const btVector3& d, const btVector3& he,
            std::optional<RayShapeHit>& hit) {
    if (std::abs(o.x()) <= he.x() && std::abs(o.y()) <= he.y() && std::abs(o.z()) <= he.z()) {
        hit.reset();  // from inside
        return true;
    }
    btScalar enter = 0, leave = 1;
    int face = -1;
    for (int k = 0; k < 3; ++k) {
        if (std::abs(d[k]) < 1e-12f) {
            if (std::abs(o[k]) > he[k]) {
                hit.reset();
                return true;
            }
            continue;
        }
        btScalar t0 = (-he[k] - o[k]) / d[k];
        btScalar t1 = (he[k] - o[k]) / d[k];
        if (t0 > t1) std::swap(t0, t1);
        if (t0 > enter) {
            enter = t0;
            face = k;
        }
        leave = std::min(leave, t1);
        if (enter > leave) {
            hit.reset();
            return true;
        }
    }
    if (face < 0) {  // outside, yet no face is crossed going in: it never enters
        hit.reset();
        return true;
    }
    btVector3 n(0, 0, 0);
    n[face] = d[face] > 0 ? -1 : 1;
    hit = RayShapeHit{enter, n};
    return true;
}

// The first t in [0, 1] where o + d t is `r` from c, coming in; o is outside.
std::optional<btScalar> RaySphereTime(const btVector3& o, const btVector3& d, const btVector3& c,
                                      btScalar r) {
    const btVector3 m = o - c;
    const btScalar a = d.length2();
    const btScalar b = m.dot(d);
    const btScalar cc = m.length2() - r * r;
    if (a < 1e-24f || b >= 0) return std::nullopt;
    const btScalar disc = b * b - a * cc;
    if (disc < 0) return std::nullopt;
    const btScalar t = (-b - std::sqrt(disc)) / a;
    if (t < 0 || t > 1) return std::nullopt;
    return t;
}

btScalar SegmentPointDistance2(const btVector3& p, const btVector3& a, const btVector3& b) {
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    const btScalar s =
        len2 > 1e-24f ? std::clamp((p - a).dot(ab) / len2, btScalar(0), btScalar(1)) : btScalar(0);
    return (p - (a + ab * s)).length2();
}

// A capsule of axis a-b and radius r, in whatever space all the points share.
bool RayCapsule(const btVector3& o, const btVector3& d, const btVector3& a, const btVector3& b,
                btScalar r, std::optional<RayShapeHit>& hit) {
    if (SegmentPointDistance2(o, a, b) <= r * r) {
        hit.reset();  // from inside
        return true;
    }
    std::optional<btScalar> best;
    btVector3 normal(0, 0, 0);
    const btVector3 ab = b - a;
    const btScalar len2 = ab.length2();
    if (len2 > 1e-24f) {
        // The side: the ray and its start with the axis taken out.
        const btVector3 ao = o - a;
        const btVector3 dp = d - ab * (d.dot(ab) / len2);
        const btVector3 op = ao - ab * (ao.dot(ab) / len2);
        const btScalar qa = dp.length2();
        const btScalar qb = op.dot(dp);
        const btScalar qc = op.length2() - r * r;
        if (qa > 1e-24f && qb < 0) {
            const btScalar disc = qb * qb - qa * qc;
            if (disc >= 0) {
                const btScalar t = (-qb - std::sqrt(disc)) / qa;
                const btScalar s = (ao + d * t).dot(ab) / len2;
                if (t >= 0 && t <= 1 && s >= 0 && s <= 1) {
                    best = t;
                    normal = (op + dp * t) / r;
                }
            }
        }
    }
    for (const btVector3* end : {&a, &b}) {
        const auto t = RaySphereTime(o, d, *end, r);
        if (t && (!best || *t < *best)) {
            best = t;
            normal = (o + d * *t - *end) / r;
        }
    }
    if (best)
        hit = RayShapeHit{*best, normal.normalized()};
    else
        hit.reset();
    return true;
}

}  // namespace

bool RayAgainstShape(const btVector3& from, const btVector3& to, const btCollisionShape& shape,
                     const btTransform& pose, std::optional<RayShapeHit>& hit) {
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            const btTransform inv = pose.inverse();
            const btVector3 o = inv * from;
            const btVector3 d = inv.getBasis() * (to - from);
            if (!RayBox(o, d, box.getHalfExtentsWithMargin(), hit)) return false;
            if (hit) hit->normal = pose.getBasis() * hit->normal;
            return true;
        }
        case SPHERE_SHAPE_PROXYTYPE: {
            const btScalar r = static_cast<const btSphereShape&>(shape).getRadius();
            const btVector3& c = pose.getOrigin();
            return RayCapsule(from, to - from, c, c, r, hit);
        }
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            btVector3 half(0, 0, 0);
            half[capsule.getUpAxis()] = capsule.getHalfHeight();
            return RayCapsule(from, to - from, pose * -half, pose * half, capsule.getRadius(), hit);
        }
        default: return false;
    }
}

}  // namespace engine::detail

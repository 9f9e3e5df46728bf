/*
 * Places a camera on an orbit round its follow target. ComputeState steps both axes, lets m_centre
 * lag after the target, adds the orbit offset, pulls the position in when a swept sphere meets a
 * wall, and ends with PlaceAim. m_centre and m_pullIn carry over between frames, and a false
 * previousValid sets both afresh. ForceCameraPosition and PlaceBehindTarget set the axes, then run
 * an update with a dt of 0, at which the axes ignore their input.
 */
#include "engine/camera/free_look_camera.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

bool IsWithin(const Transform& t, const Transform* root) {
    // A null root matches nothing, as p is never null inside the loop.
    for (const Transform* p = &t; p; p = p->parent())
        if (p == root) return true;
    return false;
}

}  // namespace

FreeLookCamera::FreeLookCamera() {
    _aim = CameraAim::LookAt;
    _aimDamping = 0;
    _body = CameraBody::Follow;
    _yAxis._minValue = 0;
    _yAxis._maxValue = 1;
    _yAxis._value = 0.5f;
    // Held at its ends, since wrapping would jump from the top ring to the bottom one.
    _yAxis._wrap = false;
    _yAxis._speed = 2;
    _yAxis._invert = true;  // dragging up lowers the camera to look up
}

OrbitRig FreeLookCamera::RigAt(float v) const {
    v = Clamp01(v);
    const OrbitRig& a = v < 0.5f ? _rigs[kBottom] : _rigs[kMiddle];
    const OrbitRig& b = v < 0.5f ? _rigs[kMiddle] : _rigs[kTop];
    // Each half of the axis is stretched to 0..1: with the default rings, 0.25 lies midway from
    // bottom to middle, at height 2.05 and radius 6.5.
    const float t = v < 0.5f ? v * 2 : (v - 0.5f) * 2;
    return {glm::mix(a._height, b._height, t), glm::mix(a._radius, b._radius, t)};
}

Vec3 FreeLookCamera::OrbitOffset(float heading, float v) const {
    const OrbitRig r = RigAt(v);
    return AngleAxis(heading, axis::kUp) * Vec3(0, r._height, -r._radius);
}

Vec3 FreeLookCamera::LookPoint() const {
    const Transform* target = _lookAt ? _lookAt.Get() : _follow.Get();
    return (target ? target->position() : m_centre) + _lookAtOffset;
}

void FreeLookCamera::ForceCameraPosition(Vec3 position, Quat rotation) {
    if (!_follow) {
        VirtualCamera::ForceCameraPosition(position, rotation);
        return;
    }
    const Vec3 d = position - _follow->position();
    const float flat = glm::length(Vec2(d.x, d.z));
    // Undoes OrbitOffset, which turns a point on the -z side by the heading: an offset of (-5, 0,
    // 0) gives 90 degrees. Straight above or below there is no heading to read, so the old one
    // stays.
    if (flat > 1e-4f) _xAxis.SetValue(std::atan2(-d.x, -d.z) * kRad2Deg);
    // The vertical value whose ring looks at the target from the nearest elevation.
    const float elevation = std::atan2(d.y, flat);
    float best = _yAxis._value, bestError = 1e30f;
    // Tried in steps of 0.005; the strict comparison keeps the lowest value among equals.
    for (int i = 0; i <= 200; ++i) {
        const float v = i / 200.0f;
        const OrbitRig r = RigAt(v);
        const float error = std::abs(std::atan2(r._height, r._radius) - elevation);
        if (error < bestError) {
            bestError = error;
            best = v;
        }
    }
    _yAxis.SetValue(best);
    ResetDamping();
    UpdateCamera(0);
}

void FreeLookCamera::PlaceBehindTarget(float verticalValue) {
    if (_follow) {
        const Vec3 f = _follow->forward();
        if (glm::length(Vec2(f.x, f.z)) > 1e-4f) _xAxis.SetValue(std::atan2(f.x, f.z) * kRad2Deg);
    }
    _yAxis.SetValue(verticalValue);
    ResetDamping();
    UpdateCamera(0);
}

float FreeLookCamera::WallDistance(Vec3 origin, Vec3 toCamera, float distance) const {
    if (!_avoidWalls || distance < 1e-4f) return distance;
    const auto hits = Physics::SphereCastAll(origin, _wallRadius, toCamera, distance, _wallMask,
                                             QueryTriggerInteraction::Ignore);
    // The first hit that is not the target's own counts as the wall, so the hits have to come
    // nearest first.
    for (const RaycastHit& h : hits) {
        // The target's own colliders are not walls.
        if (IsWithin(h.transform(), _follow.Get()) || IsWithin(h.transform(), _lookAt.Get()))
            continue;
        return std::max(h.distance, 0.0f);
    }
    return distance;
}

void FreeLookCamera::ComputeState(CameraState& s, float dt, bool previousValid) {
    if (!_follow) {
        s.position = transform().position();
        s.rotation = transform().rotation();
        return;
    }
    _xAxis.Update(dt);
    _yAxis.Update(dt);
    const Vec3 target = _follow->position();
    m_centre = previousValid ? glm::mix(m_centre, target, DampFactor(_damping, dt)) : target;
    const Vec3 wanted = m_centre + OrbitOffset(_xAxis._value, _yAxis._value);

    // Swept from the point it looks at, which stands in the open, to where it wants to be.
    const Vec3 origin = LookPoint();
    const Vec3 toCamera = wanted - origin;
    const float distance = glm::length(toCamera);
    const float need = distance - WallDistance(origin, toCamera, distance);
    // With 8 metres wanted and a wall at 5, need is 3 and is taken at once; when need falls back
    // to 0, m_pullIn eases down.
    if (!previousValid || need >= m_pullIn)
        m_pullIn = need;
    else
        m_pullIn += (need - m_pullIn) * DampFactor(_wallRecoveryTime, dt);
    // Easing only nears 0, so the last trace is dropped.
    if (m_pullIn < 1e-4f) m_pullIn = 0;
    s.position = distance > 1e-4f ? origin + toCamera * ((distance - m_pullIn) / distance) : wanted;
    PlaceAim(s, dt, previousValid);
}

}  // namespace engine

/*
 * Computes a camera's pose once a frame: the body places it, then the aim turns it from that new
 * position, so the order matters. UpdateCamera feeds the last state in, and writes the result to
 * both m_state and the transform. While m_previousValid is false, both parts jump straight to
 * their goals instead of damping.
 */
#include "engine/camera/virtual_camera.h"

#include <cmath>

#include "engine/camera/camera_registry.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// Damping closes all but this share of a gap in its time.
constexpr float kLeftAfterDamping = 0.01f;
}  // namespace

// Scaling the exponent by dt makes the result independent of frame rate. With damping 0.5, a step
// of 0.25 s leaves 0.01^0.5 = 0.1 of the gap, and two such steps leave 0.01, as one of 0.5 s does.
float VirtualCamera::DampFactor(float damping, float dt) {
    if (damping <= 0) return 1;
    if (dt <= 0) return 0;
    return 1 - std::pow(kLeftAfterDamping, dt / damping);
}

void VirtualCamera::OnEnable() {
    m_previousValid = false;
    m_activation = CameraRegistry::Current().Add(*this);
}

void VirtualCamera::OnDisable() {
    if (CameraRegistry* r = CameraRegistry::Find()) r->Remove(*this);
}

void VirtualCamera::ForceCameraPosition(Vec3 position, Quat rotation) {
    transform().SetPositionAndRotation(position, rotation);
    m_state.position = position;
    m_state.rotation = rotation;
    m_state.lens = _lens;
    m_previousValid = true;
}

void VirtualCamera::UpdateCamera(float dt) {
    CameraState s = m_state;
    if (!m_previousValid) {
        s.position = transform().position();
        s.rotation = transform().rotation();
    }
    ComputeState(s, dt, m_previousValid);
    s.lens = _lens;
    m_state = s;
    m_previousValid = true;
    transform().SetPositionAndRotation(s.position, s.rotation);
}

void VirtualCamera::ComputeState(CameraState& s, float dt, bool previousValid) {
    if (_body == CameraBody::Fixed || !_follow) {
        s.position = transform().position();
    } else {
        const Transform& target = *_follow;
        const Vec3 offset =
            _followSpace == FollowSpace::Target ? target.rotation() * _followOffset : _followOffset;
        const Vec3 wanted = target.position() + offset;
        s.position =
            previousValid ? glm::mix(s.position, wanted, DampFactor(_followDamping, dt)) : wanted;
    }
    if (_aim == CameraAim::None || !_lookAt)
        s.rotation = transform().rotation();
    else
        PlaceAim(s, dt, previousValid);
}

void VirtualCamera::PlaceAim(CameraState& s, float dt, bool previousValid) const {
    const Transform* target = _lookAt ? _lookAt.Get() : _follow.Get();
    if (!target) return;
    const Vec3 to = target->position() + _lookAtOffset - s.position;
    // Almost on top of the target there is no usable direction, so the rotation stays as it was.
    if (glm::length(to) < 1e-4f) return;
    const Quat wanted = LookRotation(to);
    s.rotation = previousValid ? Slerp(s.rotation, wanted, DampFactor(_aimDamping, dt)) : wanted;
}

}  // namespace engine

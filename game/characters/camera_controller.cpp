/*
 * Flies a camera from input axes: Update gathers one frame's input and Steer applies it. Pitch and
 * yaw are kept as fields, read from the transform once in Start, so turning works from them and
 * not from angles read back.
 */
#include "game/characters/camera_controller.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"

namespace {

// A length of 1e-5 or less has no direction.
engine::Vec3 Normalized(engine::Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : engine::Vec3(0);
}

// Euler angles read back in [0, 360) as the signed angle a pitch means.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void CameraController::Start() {
    const engine::Vec3 euler = transform().eulerAngles();
    // An upward tilt may read back as 350, which becomes -10; clamped unsigned it would jump to
    // 90.
    pitch = std::clamp(Signed(euler.x), -90.0f, 90.0f);
    yaw = euler.y;
}

void CameraController::Update() {
    const engine::Input& input = engine::Input::Current();
    Axes axes;
    axes.horizontal = input.GetAxis("Horizontal");
    axes.vertical = input.GetAxis("Vertical");
    axes.mouseX = input.GetAxis("Mouse X");
    axes.mouseY = input.GetAxis("Mouse Y");
    axes.secondaryHeld = input.GetMouseButton(1);
    axes.scrollWheel = input.GetAxis("Mouse ScrollWheel");
    Steer(axes, engine::Time::deltaTime());
}

void CameraController::Steer(const Axes& axes, float dt) {
    engine::Transform& t = transform();
    // Normalising keeps a diagonal as fast as a single axis.
    engine::Vec3 direction = Normalized(t.forward() * axes.vertical + t.right() * axes.horizontal);
    direction.y = 0;  // over the ground, not normalised again
    t.Translate(direction * moveSpeed * dt, true);

    if (axes.secondaryHeld) {
        yaw += axes.mouseX * rotateSpeed * dt;
        pitch = std::clamp(pitch - axes.mouseY * rotateSpeed * dt, -90.0f, 90.0f);
        // Roll is set to zero at each turn.
        t.SetEulerAngles({pitch, yaw, 0});
    }
    // Scrolling moves along world up and is not scaled by dt.
    if (axes.scrollWheel != 0)
        t.Translate(engine::axis::kUp * axes.scrollWheel * scrollSpeed, true);
}

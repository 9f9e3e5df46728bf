/*
 * Picks the main camera and converts points between world, viewport and screen space. The way out
 * goes through the view and projection matrices; the way back rebuilds a view-space point from the
 * field of view or orthographic size and then applies the camera's pose. Enabling a camera puts it
 * in the renderer's list, which is where main() searches.
 */
#include "engine/render/camera.h"

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

Camera* Camera::main() {
    if (!Engine::HasCurrent()) return nullptr;
    Camera* best = nullptr;
    for (Camera* c : Renderer::Current().cameras()) {
        if (c->gameObject().CompareTag("MainCamera")) return c;
        // A camera with a target texture can be chosen by its tag alone. On equal depth the first
        // in the list stays.
        if (!c->_targetTexture && (!best || c->_depth < best->_depth)) best = c;
    }
    return best;
}

glm::ivec4 Camera::pixelRect() const {
    const IVec2 size = _targetTexture ? IVec2(_targetTexture->width(), _targetTexture->height())
                                      : Renderer::Current().screenSize();
    const Vec4 r = glm::clamp(_rect, Vec4(0), Vec4(1));
    const int x = RoundToInt(r.x * size.x), y = RoundToInt(r.y * size.y);
    // The width is cut to what remains beside x: x 0.75 and width 0.5 on 800 pixels give 600 and
    // 200.
    const int w = RoundToInt(glm::min(r.z, 1 - r.x) * size.x);
    const int h = RoundToInt(glm::min(r.w, 1 - r.y) * size.y);
    // At least one pixel, so that aspect() and ScreenToViewportPoint don't divide by zero.
    return {x, y, glm::max(w, 1), glm::max(h, 1)};
}

float Camera::aspect() const {
    const glm::ivec4 r = pixelRect();
    return static_cast<float>(r.z) / static_cast<float>(r.w);
}

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    if (_orthographic)
        return glm::ortho(-_orthographicSize * a, _orthographicSize * a, -_orthographicSize,
                          _orthographicSize, _nearClip, _farClip);
    return glm::perspective(_fieldOfView * kDeg2Rad, a, _nearClip, _farClip);
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's own scale is left out, or it would stretch the view.
    return glm::inverse(Trs(t.position(), t.rotation(), Vec3(1)));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * view;
    // In perspective w is near 0 for a point in the camera's own plane.
    const Vec2 ndc = Vec2(clip) / (glm::abs(clip.w) > kEpsilon ? clip.w : kEpsilon);
    // z is the view-space distance, not clip depth, so ViewportToWorldPoint can undo this.
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 ndc = Vec2(viewport) * 2.0f - 1.0f;
    Vec3 view;
    if (_orthographic) {
        view = Vec3(ndc.x * _orthographicSize * aspect(), ndc.y * _orthographicSize, viewport.z);
    } else {
        const float h = std::tan(_fieldOfView * 0.5f * kDeg2Rad);
        view = Vec3(ndc.x * h * aspect(), ndc.y * h, 1) * viewport.z;
    }
    const Transform& t = transform();
    return t.position() + t.rotation() * view;
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const glm::ivec4 r = pixelRect();
    return {(screen.x - r.x) / r.z, (screen.y - r.y) / r.w, screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const glm::ivec4 r = pixelRect();
    return {r.x + viewport.x * r.z, r.y + viewport.y * r.w, viewport.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    // Two points one metre apart in depth give the direction in both projections.
    const Vec3 from = ViewportToWorldPoint(Vec3(viewport, _nearClip));
    const Vec3 to = ViewportToWorldPoint(Vec3(viewport, _nearClip + 1));
    return Ray(from, to - from);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0))));
}

void Camera::Render() { Renderer::Current().Render(*this); }
void Camera::OnEnable() { Renderer::Current().Add(*this); }
void Camera::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine

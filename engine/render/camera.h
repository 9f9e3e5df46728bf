// A camera: where the scene is seen from, how (perspective or orthographic) and into what (the
// screen or a render texture). It converts between world, screen (pixels from the bottom left of
// its target) and viewport (0 to 1) coordinates and casts rays through them. Virtual cameras that
// move it live in the camera layer above.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/maths.h"
#include "engine/core/ray.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClear { Sky, SolidColor, DepthOnly, Nothing };

class Camera final : public Component {
public:
    float _fieldOfView = 60;  // degrees, vertical
    bool _orthographic = false;
    float _orthographicSize = 5;  // metres: half the view's height
    float _nearClip = 0.3f;       // metres
    float _farClip = 500;         // metres
    CameraClear _clearFlags = CameraClear::Sky;
    Color _backgroundColor{0.2f, 0.3f, 0.5f, 1};    // linear, for SolidColor
    uint32_t _cullingMask = ~0u;                    // a bit for each layer drawn
    float _depth = 0;                               // cameras draw from low to high depth
    Vec4 _rect{0, 0, 1, 1};                         // viewport on the target: x, y, width, height
    std::shared_ptr<RenderTexture> _targetTexture;  // null: the screen

    // The enabled camera tagged "MainCamera", else the screen camera of lowest depth; or null.
    static Camera* main();

    // The viewport in pixels of its target: x, y, width, height.
    glm::ivec4 pixelRect() const;
    int pixelWidth() const { return pixelRect().z; }
    int pixelHeight() const { return pixelRect().w; }
    float aspect() const;

    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;  // the view: camera at the origin looking along +z
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

    // Screen points are pixels from the bottom left; z is the distance in metres in front of
    // the camera (along its forward axis).
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

    // Draws now into its target (a disabled camera with a render texture makes a thumbnail).
    void Render();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine

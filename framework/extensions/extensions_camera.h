// Helpers on an orthographic camera, in world units: its size from a wanted height or width,
// and the edges of what it sees.
#pragma once

#include "engine/render/camera.h"

namespace DIderazodu {

// The orthographic size is half of the visible height, so heights convert by a factor of two and
// widths also pass through the aspect, width over height. The edges come from the camera's x and y
// position alone, with no account of its rotation.
struct ExtensionsCamera {
    static float GetOrthoSizeFromHeight(const engine::Camera&, float height) {
        return height * 0.5f;
    }
    // At aspect 2 a width of 20 gives 20 / 2 * 0.5 = 5, a visible height of 10.
    static float GetOrthoSizeFromWidth(const engine::Camera& c, float width) {
        return width / c.aspect() * 0.5f;
    }
    static void SetHeight(engine::Camera& c, float height) {
        c._orthographicSize = GetOrthoSizeFromHeight(c, height);
    }
    // Uses the aspect at the time of the call; when the aspect changes later, call it again to
    // keep the width.
    static void SetWidth(engine::Camera& c, float width) {
        c._orthographicSize = GetOrthoSizeFromWidth(c, width);
    }
    static float GetHeight(const engine::Camera& c) { return 2 * c._orthographicSize; }
    static float GetWidth(const engine::Camera& c) { return 2 * c._orthographicSize * c.aspect(); }
    static float Top(const engine::Camera& c) {
        return c.transform().position().y + GetHeight(c) * 0.5f;
    }
    static float Bottom(const engine::Camera& c) {
        return c.transform().position().y - GetHeight(c) * 0.5f;
    }
    static float Right(const engine::Camera& c) {
        return c.transform().position().x + GetWidth(c) * 0.5f;
    }
    static float Left(const engine::Camera& c) {
        return c.transform().position().x - GetWidth(c) * 0.5f;
    }
};

}  // namespace DIderazodu

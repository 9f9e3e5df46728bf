// The root of a UI tree. A screen canvas covers the game screen (1080 units high, as wide as the
// aspect makes it, origin bottom left) and draws over the 3D scene in order of its sort order; a
// world canvas is a rectangle placed in the 3D world by its Transform, its units scaled by it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class RenderMode { ScreenSpace, WorldSpace };

class Canvas final : public Component {
public:
    RenderMode _renderMode = RenderMode::ScreenSpace;
    int _sortOrder = 0;  // higher draws later, on top, and is hit first

    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }
    bool screenSpace() const { return _renderMode == RenderMode::ScreenSpace; }
    // Canvas space to the world: the Transform's own matrix.
    Mat4 canvasToWorld() const;
    // Registration order, which breaks ties between equal sort orders.
    uint64_t registration() const { return m_registration; }

    void OnEnable() override;
    void OnDisable() override;

    // Sizes a screen canvas to the screen; the UI system calls it on every change of screen.
    void FitScreen(Vec2 screenSize);

private:
    uint64_t m_registration = 0;
};

}  // namespace engine

// A headless engine with a UI on a 1920 x 1080 screen, and short ways to build canvases and
// rectangles for tests.
#pragma once

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/engine_fixture.h"

namespace engine::testing {

class UiTest : public EngineTest {
protected:
    UiSystem& ui() { return engine.Module<UiSystem>(); }
    EventSystem& events() { return ui().events(); }

    Canvas& NewCanvas(int sortOrder = 0, std::string name = "Canvas") {
        Canvas& c = world().CreateObject(std::move(name)).AddComponent<Canvas>();
        c._sortOrder = sortOrder;
        return c;
    }

    // A rectangle placed by its edges in the parent's space (bottom left anchored).
    RectTransform& NewRect(Component& parent, std::string name, Rect edges) {
        GameObject& g = world().CreateObject(std::move(name), &parent.transform());
        RectTransform& r = RectTransform::Of(g);
        r.SetAnchors(Vec2{0}, Vec2{0});
        r._pivot = Vec2{0};
        r._anchoredPosition = edges.min;
        r._sizeDelta = edges.size();
        return r;
    }

    UiImage& NewImage(Component& parent, std::string name, Rect edges) {
        return NewRect(parent, std::move(name), edges).gameObject().AddComponent<UiImage>();
    }

    // One finger record, handed in as the input layer would.
    void Touch(int id, Vec2 at, PointerPhase phase) {
        events().Process(PointerInput{id, at, phase});
    }
};

inline ::testing::AssertionResult RectNear(const Rect& a, const Rect& b, float tolerance = 0.01f) {
    if (glm::all(glm::lessThanEqual(glm::abs(a.min - b.min), Vec2{tolerance})) &&
        glm::all(glm::lessThanEqual(glm::abs(a.max - b.max), Vec2{tolerance})))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.min.x << ", " << a.min.y << ")-(" << a.max.x
                                         << ", " << a.max.y << ") is not (" << b.min.x << ", "
                                         << b.min.y << ")-(" << b.max.x << ", " << b.max.y << ")";
}

}  // namespace engine::testing

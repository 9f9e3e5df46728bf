// The UI of one engine: the screen it lays out for, its canvases, the event system, the UI's own
// textures and fonts, and the two passes that the frame runs (layout before late updates end,
// the draw lists when a renderer asks). The window tells it the screen's size and safe area.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/texture_store.h"

namespace engine {

class Canvas;
class LayoutStep;
class Component;
class GameObject;
class FontLibrary;
class UiPainter;

namespace order {
inline constexpr int kUiLayout = 300;  // late phase, after the cameras
}  // namespace order

// Every screen is this many game-screen units high.
inline constexpr float kScreenHeight = 1080;

class UiSystem final : public EngineModule {
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    static UiSystem& Current();

    // The window's size in real pixels and its safe area in pixels (origin bottom left); the
    // whole window when none is given.
    void SetScreen(IVec2 pixels, std::optional<Rect> safeAreaPixels = {});
    IVec2 pixelSize() const { return m_pixels; }
    Vec2 screenSize() const;   // game-screen units: kScreenHeight high
    float pixelScale() const;  // real pixels per game-screen unit
    Rect safeArea() const;     // game-screen units
    const std::optional<Rect>& safeAreaPixels() const { return m_safePixels; }

    Engine& engine() const { return m_engine; }
    EventSystem& events() { return m_events; }
    TextureStore& textures() { return m_textures; }
    // Made when first asked for; loading the fonts may fail, which it reports.
    FontLibrary& fonts();

    // Screen canvases from the bottom up: by sort order, ties in the order they came.
    std::vector<Canvas*> screenCanvases() const;
    std::vector<Canvas*> worldCanvases() const;

    // Places every rectangle that a layout step decides (safe areas, layout groups, lists) and
    // moves the Transforms to match. Runs each frame; call it to see a change at once.
    void UpdateLayout();
    // One draw list a canvas, screen canvases last in drawing order after the world ones.
    std::vector<UiDrawList> BuildDrawLists();

    // Canvases register themselves while enabled.
    uint64_t AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

private:
    void FitCanvases();
    // Follows the renderer's surface, when there is one, to its size in real pixels.
    void FollowSurface();
    // The component as a step that places rectangles, or null; where that base lies in an object
    // is known once for each concrete type.
    LayoutStep* AsLayoutStep(Component& component);
    using ChildLists = std::vector<std::vector<Transform*>>;
    void LayOut(GameObject& object, const std::optional<Rect>& parentRect, bool root,
                std::vector<Ref<Component>>& steps, ChildLists& children, size_t depth);

    Engine& m_engine;
    IVec2 m_pixels{1920, 1080};
    std::optional<Rect> m_safePixels;
    EventSystem m_events;
    TextureStore m_textures;
    std::unique_ptr<FontLibrary> m_fonts;
    std::unique_ptr<UiPainter> m_painter;
    std::vector<Ref<Canvas>> m_canvases;
    uint64_t m_nextRegistration = 1;
    int m_layoutSystem = 0;
    // For each concrete type, the bytes from a component to its LayoutStep, or kNoStep.
    static constexpr std::ptrdiff_t kNoStep = PTRDIFF_MIN;
    std::unordered_map<const void*, std::ptrdiff_t> m_layoutStepTypes;
    // The last answers by type, in front of the map: asked for every component of every
    // rectangle every frame.
    std::array<std::pair<const void*, std::ptrdiff_t>, 64> m_recentStepTypes{};
    // The children of the object being laid out at each depth, copied, kept between frames
    // (a layout begun while one runs has lists of its own).
    ChildLists m_childrenAt;
    bool m_layingOut = false;
};

}  // namespace engine

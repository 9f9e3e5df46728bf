/*
 * Keeps the canvases fitted to the screen, runs the layout pass over them and builds their draw
 * lists. The late-phase system follows the renderer's surface size, then walks the object tree of
 * each canvas, parents before children, running an object's layout steps before its rectangle is
 * read. SetScreen lays out at once, so a new size has taken effect when it returns. Canvases are
 * held by Ref, so a destroyed one is skipped and its entry dropped at the next AddCanvas or
 * RemoveCanvas.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/batcher.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/font.h"
#include "engine/ui/layout_step.h"
#include "engine/ui/ui_painter.h"

namespace engine {

UiSystem::UiSystem(Engine& engine)
    : m_engine(engine), m_events(*this), m_painter(std::make_unique<UiPainter>(*this)) {
    m_layoutSystem = engine.AddSystem(Phase::Late, order::kUiLayout, "ui layout", [this] {
        FollowSurface();
        UpdateLayout();
    });
    // Made here if need be, so that the renderer is older than the UI and ends after it.
    engine.Module<Renderer>().SetOverlaySource(m_painter.get());
    FollowSurface();
}

UiSystem::~UiSystem() {
    m_engine.RemoveSystem(m_layoutSystem);
    // Another source may have replaced the painter, and that one must stay; this one must go, or
    // the renderer would keep a pointer to a destroyed painter.
    if (Renderer* r = m_engine.FindModule<Renderer>(); r && r->overlaySource() == m_painter.get())
        r->SetOverlaySource(nullptr);
}

void UiSystem::FollowSurface() {
    const Renderer* r = m_engine.FindModule<Renderer>();
    if (r && r->surface() && r->screenSize() != m_pixels) SetScreen(r->screenSize(), m_safePixels);
}

UiSystem& UiSystem::Current() { return Engine::Current().Module<UiSystem>(); }

void UiSystem::SetScreen(IVec2 pixels, std::optional<Rect> safeAreaPixels) {
    // At least one pixel each way, since screenSize divides by the height and safeArea by the
    // scale made from it.
    m_pixels = glm::max(pixels, IVec2{1});
    m_safePixels = safeAreaPixels;
    FitCanvases();
    UpdateLayout();
}

Vec2 UiSystem::screenSize() const {
    // A window of 2400 by 1200 pixels is 1080 * 2400 / 1200 = 2160 units wide.
    return {kScreenHeight * static_cast<float>(m_pixels.x) / static_cast<float>(m_pixels.y),
            kScreenHeight};
}

float UiSystem::pixelScale() const { return static_cast<float>(m_pixels.y) / kScreenHeight; }

Rect UiSystem::safeArea() const {
    const Rect screen{{0, 0}, screenSize()};
    if (!m_safePixels) return screen;
    // At 2160 pixels high the scale is 2 and k is 0.5, so an edge at pixel 100 lies at unit 50.
    const float k = 1.0f / pixelScale();
    return Rect{m_safePixels->min * k, m_safePixels->max * k}.Intersect(screen);
}

FontLibrary& UiSystem::fonts() {
    if (!m_fonts) m_fonts = std::make_unique<FontLibrary>(m_textures);
    return *m_fonts;
}

uint64_t UiSystem::AddCanvas(Canvas& canvas) {
    // Adding a canvas again first takes out its old entry, so it is held once, moves to the end
    // and gets a new number.
    std::erase_if(m_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
    m_canvases.emplace_back(&canvas);
    canvas.FitScreen(screenSize());
    return m_nextRegistration++;
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    std::erase_if(m_canvases, [&](const Ref<Canvas>& c) { return !c || c.Get() == &canvas; });
}

std::vector<Canvas*> UiSystem::screenCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : m_canvases)
        if (Canvas* canvas = c.Get(); canvas && canvas->screenSpace()) out.push_back(canvas);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->_sortOrder != b->_sortOrder) return a->_sortOrder < b->_sortOrder;
        return a->registration() < b->registration();
    });
    return out;
}

std::vector<Canvas*> UiSystem::worldCanvases() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& c : m_canvases)
        if (Canvas* canvas = c.Get(); canvas && !canvas->screenSpace()) out.push_back(canvas);
    return out;
}

void UiSystem::FitCanvases() {
    for (const Ref<Canvas>& c : m_canvases)
        if (Canvas* canvas = c.Get()) canvas->FitScreen(screenSize());
}

LayoutStep* UiSystem::AsLayoutStep(Component& component) {
    const void* type = component.exactType();
    auto& recent =
        m_recentStepTypes[(reinterpret_cast<uintptr_t>(type) >> 4) % m_recentStepTypes.size()];
    // An empty slot holds a null type with offset 0, so a null type must not count as a hit.
    if (recent.first != type || !type) {
        const auto [at, added] = m_layoutStepTypes.try_emplace(type, kNoStep);
        // The cast runs once for each exact type; its byte offset serves other objects of that
        // type because they share one memory layout.
        if (added)
            if (auto* step = dynamic_cast<LayoutStep*>(&component))
                at->second = reinterpret_cast<char*>(step) - reinterpret_cast<char*>(&component);
        recent = {type, at->second};
    }
    if (recent.second == kNoStep) return nullptr;
    return reinterpret_cast<LayoutStep*>(reinterpret_cast<char*>(&component) + recent.second);
}

void UiSystem::UpdateLayout() {
    FitCanvases();
    std::vector<Canvas*> all = worldCanvases();
    for (Canvas* c : screenCanvases()) all.push_back(c);
    std::vector<Ref<Component>> steps;
    ChildLists own;
    ChildLists& children = m_layingOut ? own : m_childrenAt;
    const bool outer = !m_layingOut;
    m_layingOut = true;
    for (Canvas* canvas : all) LayOut(canvas->gameObject(), std::nullopt, true, steps, children, 0);
    // Only the outermost call clears the flag, so a further nested layout still sees that a walk
    // is running.
    if (outer) m_layingOut = false;
}

// The walk of WalkCanvas, less what only drawing needs: the layout pass asks for each rectangle's
// size, never where it lies on the canvas, nor for groups and masks.
void UiSystem::LayOut(GameObject& object, const std::optional<Rect>& parentRect, bool root,
                      std::vector<Ref<Component>>& steps, ChildLists& children, size_t depth) {
    if (!object.activeInHierarchy() || object.destroyed()) return;
    if (!root && object.GetComponent<Canvas>()) return;  // a canvas inside walks alone
    // Gathered first: a step may add components (a rectangle) as it runs.
    steps.clear();
    // The whole walk shares this vector; an object is done with it before its children clear it.
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled() && AsLayoutStep(*c)) steps.emplace_back(c.get());
    // Each Ref is looked up again, since an earlier step may have destroyed a later one.
    for (const Ref<Component>& c : steps)
        if (Component* live = c.Get())
            object.world().Call(*live, "ApplyLayout", [&] { AsLayoutStep(*live)->ApplyLayout(); });
    // A step may have moved this rectangle, never the parent's.
    std::optional<Rect> own;
    if (RectTransform* rect = object.GetComponent<RectTransform>()) {
        if (parentRect) {
            rect->SyncTransform(*parentRect);
            own = rect->RectUnder(*parentRect);
        } else {
            // Also reached below an object that has no RectTransform, since such an object passes
            // no rectangle down.
            rect->SyncTransform();
            own = rect->rect();
        }
    }
    // A copy: a step below may add children (a list making its cells). Each depth has its own,
    // which the walk below this one leaves alone.
    if (children.size() <= depth) children.resize(depth + 1);
    children[depth].assign(object.transform().children().begin(),
                           object.transform().children().end());
    // Indexed afresh each time: a deeper call may resize the outer vector and move the inner ones,
    // so no reference to this list may be held across the call.
    for (size_t i = 0; i < children[depth].size(); ++i)
        LayOut(children[depth][i]->gameObject(), own, false, steps, children, depth + 1);
}

std::vector<UiDrawList> UiSystem::BuildDrawLists() {
    std::vector<UiDrawList> lists;
    for (Canvas* c : worldCanvases()) lists.push_back(BuildDrawList(*c, 1.0f));
    for (Canvas* c : screenCanvases()) lists.push_back(BuildDrawList(*c, pixelScale()));
    return lists;
}

}  // namespace engine

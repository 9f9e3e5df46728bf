/*
 * Keeps one Finger per pointer id from its first record until it ends, and derives each event by
 * comparing that stored state with the next record. Process brings the layout up to date, then
 * routes records to Begin, Move or End. Begin and Move raycast, and End reuses the hit that the
 * last Hover stored. From a hit, FindHandler climbs to an object that listens and Send calls its
 * listeners. Targets are kept as Ref and fetched again before use, since a listener may change the
 * scene. Held keys form a separate set with its own path to listeners.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <limits>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_listeners.h"
#include "engine/ui/ui_system.h"

namespace engine {

namespace {

// The listeners of one kind on an object that are on now.
template <class L>
std::vector<std::pair<Ref<Component>, L*>> ListenersOn(GameObject& object) {
    // The Ref travels with the raw listener pointer so that Send can check the component again
    // before it touches the listener.
    std::vector<std::pair<Ref<Component>, L*>> out;
    for (const auto& c : object.components())
        if (c->isActiveAndEnabled())
            if (L* l = dynamic_cast<L*>(c.get())) out.emplace_back(Ref<Component>(c.get()), l);
    return out;
}

// The hit object or the nearest one above it, up to its canvas, with a listener of the kind.
template <class L>
GameObject* FindHandler(GameObject* from) {
    // The canvas's own object is tested before the climb stops there, so a listener on it still
    // catches what its children leave.
    for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
        GameObject& g = t->gameObject();
        if (!ListenersOn<L>(g).empty()) return &g;
        if (g.GetComponent<Canvas>()) break;
    }
    return nullptr;
}

// Calls every listener of the kind on the object; a throw is logged against its component.
template <class L, class F>
void Send(GameObject* target, const char* what, F&& call) {
    if (!target) return;
    // The list is built before the first call, so a listener added to the object during this event
    // first hears the next one.
    for (auto& [ref, listener] : ListenersOn<L>(*target)) {
        Component* c = ref.Get();
        if (!c || !c->isActiveAndEnabled()) continue;  // an earlier listener turned it off
        c->world().Call(*c, what, [&] { call(*listener); });
    }
}

}  // namespace

namespace {

// The topmost graphic of a canvas that stops a touch at a canvas point.
GameObject* HitIn(Canvas& canvas, Vec2 p) {
    GameObject* top = nullptr;
    // The walk follows drawing order and a return here skips one object only, so the last object
    // to pass the tests is the one left in top.
    WalkCanvas(canvas, [&](GameObject& object, const ElementState& state) {
        if (!state.groups.blocksRaycasts) return;
        if (state.clip && !state.clip->Contains(p)) return;
        if (!state.placement) return;
        // The clip was tested in canvas units; graphics test the point in the object's own space,
        // against its own rectangle.
        const Vec2 local = CanvasToLocal(state.placement->toCanvas, p);
        for (Graphic* g : object.GetComponents<Graphic>()) {
            if (!g->_raycastTarget || !g->isActiveAndEnabled()) continue;
            if (g->Hits(local, state.placement->rect)) {
                top = &object;  // later in drawing order lies on top
                break;
            }
        }
    });
    return top;
}

}  // namespace

GameObject* EventSystem::Raycast(Vec2 p) const {
    const std::vector<Canvas*> canvases = m_ui.screenCanvases();
    // Walked backwards so that the canvas drawn last is asked first; the first hit ends the
    // search.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (GameObject* hit = HitIn(**it, p)) return hit;
    return RaycastWorld(p);
}

GameObject* EventSystem::RaycastWorld(Vec2 p) const {
    const std::vector<Canvas*> canvases = m_ui.worldCanvases();
    if (canvases.empty()) return nullptr;
    const Renderer* renderer = m_ui.engine().FindModule<Renderer>();
    if (!renderer) return nullptr;
    // The screen camera drawn last is the one the player sees on top.
    const Camera* camera = nullptr;
    // On equal depth the later camera in the list wins: depths 0, 0, -1 pick the second.
    for (const Camera* c : renderer->cameras())
        if (!c->_targetTexture && c->isActiveAndEnabled() &&
            (!camera || c->_depth >= camera->_depth))
            camera = c;
    if (!camera) return nullptr;
    // Points arrive on a screen kScreenHeight units tall. With a window 1.5 times that in pixels,
    // (100, 200) becomes (150, 300); one factor serves both axes.
    const float toPixels = static_cast<float>(renderer->screenSize().y) / kScreenHeight;
    const Ray ray = camera->ScreenPointToRay(p * toPixels);
    GameObject* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (Canvas* canvas : canvases) {
        const Mat4 toWorld = canvas->canvasToWorld();
        const Vec3 origin(toWorld[3]);
        // This needn't have length 1, since it stands in both dot products of the distance and
        // cancels out.
        const Vec3 normal = glm::cross(Vec3(toWorld[0]), Vec3(toWorld[1]));
        const float facing = glm::dot(ray.direction, normal);
        if (glm::abs(facing) < 1e-6f) continue;  // seen edge on
        // For a ray from z = 5 along -z and a canvas facing +z at z = 0, this is -5 / -1 = 5. With
        // the canvas at z = 8 it is 3 / -1 = -3, behind the ray, and is skipped.
        const float distance = glm::dot(origin - ray.origin, normal) / facing;
        if (distance < 0 || distance >= nearestDistance) continue;
        const Vec3 onPlane =
            Vec3(glm::inverse(toWorld) * Vec4(ray.origin + ray.direction * distance, 1));
        // The distance is recorded only on a hit, so an empty part of a near canvas doesn't block
        // one behind it.
        if (GameObject* hit = HitIn(*canvas, Vec2(onPlane))) {
            nearest = hit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void EventSystem::Process(std::span<const PointerInput> pointers) {
    // Hits are found in the rectangles as they stand now; with no pointer to test, the layout
    // of the frame's late phase is soon enough.
    if (pointers.empty()) return;
    m_ui.UpdateLayout();
    for (const PointerInput& p : pointers) {
        auto it = m_pointers.find(p.id);
        switch (p.phase) {
            case PointerPhase::Began:
                // Ended as canceled, the old press gets its up and exit but no click. End erases
                // the entry, so the iterator must not be used after it.
                if (it != m_pointers.end()) End(it->second, true);  // its end went missing
                Begin(p);
                break;
            case PointerPhase::Moved:
            case PointerPhase::Stationary:
                if (it != m_pointers.end()) Move(it->second, p.position);
                break;
            case PointerPhase::Ended:
            case PointerPhase::Canceled:
                if (it == m_pointers.end()) break;
                // Moving first brings the hover chain to the final position, which End reads to
                // decide on the click, and gives a drag its last step.
                Move(it->second, p.position);
                End(it->second, p.phase == PointerPhase::Canceled);
                break;
        }
    }
}

void EventSystem::Begin(const PointerInput& p) {
    // References into a std::map survive changes to other entries, so f stays good while other
    // fingers come and go.
    Finger& f = m_pointers[p.id];
    f = Finger{};
    PointerEventData& e = f.data;
    e.pointerId = p.id;
    e.position = e.pressPosition = p.position;
    e.pressTime = Time::State().unscaledTime;
    GameObject* hit = Raycast(p.position);
    Hover(f, hit);
    // Set before the miss is raised, so handlers of pressMissedUi already see pressedThisFrame()
    // as true. The UI frame is set only past that return.
    m_pressFrame = Time::frameCount();
    if (!hit) {
        pressMissedUi.Raise(e);
        return;
    }
    m_uiPressFrame = Time::frameCount();
    GameObject* press = FindHandler<PointerDownListener>(hit);
    Send<PointerDownListener>(press, "OnPointerDown", [&](auto& l) { l.OnPointerDown(e); });
    GameObject* click = FindHandler<PointerClickListener>(hit);
    // Without a down listener the click handler counts as the pressed object, so BeginDrag can
    // still tell whether a drag belongs to someone else.
    e.pointerPress = press ? press : click;
    e.pointerClick = click;
    e.eligibleForClick = true;
    e.pointerDrag = FindHandler<DragListener>(hit);
    Send<DragListener>(e.pointerDrag.Get(), "OnPotentialDrag",
                       [&](auto& l) { l.OnPotentialDrag(e); });
    if (e.pointerDrag) {
        auto listeners = ListenersOn<DragListener>(*e.pointerDrag.Get());
        // A threshold of 0 starts the drag on the press itself, before any move. The object's
        // first active drag listener decides for all of them.
        if (!listeners.empty() && listeners.front().second->DragThreshold() <= 0) BeginDrag(f);
    }
}

void EventSystem::Move(Finger& f, Vec2 position) {
    PointerEventData& e = f.data;
    // Must come before position is overwritten. A stationary finger gets a zero delta and so no
    // OnDrag, but its hover is still refreshed in case the UI moved beneath it.
    e.delta = position - e.position;
    e.position = position;
    Hover(f, Raycast(position));
    if (GameObject* drag = e.pointerDrag.Get(); drag && !e.dragging) {
        auto listeners = ListenersOn<DragListener>(*drag);
        const float threshold = listeners.empty() ? 0 : listeners.front().second->DragThreshold();
        // Measured from the press, so small steps add up: with a threshold of 6, two moves of 4
        // the same way start the drag on the second. OnDrag then follows in the same call with a
        // delta of 4, not 8.
        if (glm::length(position - e.pressPosition) >= threshold) BeginDrag(f);
    }
    if (e.dragging && e.delta != Vec2{0})
        Send<DragListener>(e.pointerDrag.Get(), "OnDrag", [&](auto& l) { l.OnDrag(e); });
}

void EventSystem::BeginDrag(Finger& f) {
    PointerEventData& e = f.data;
    e.dragging = true;
    Send<BeginDragListener>(e.pointerDrag.Get(), "OnBeginDrag", [&](auto& l) { l.OnBeginDrag(e); });
    // A drag that something else takes ends the press: no click, and the pressed control lets go.
    if (e.pointerPress != e.pointerDrag) {
        Send<PointerUpListener>(e.pointerPress.Get(), "OnPointerUp",
                                [&](auto& l) { l.OnPointerUp(e); });
        // Cleared so that End doesn't send a second up. When the pressed object is itself the drag
        // target, none of this runs and a click stays possible.
        e.pointerPress.Reset();
        e.eligibleForClick = false;
    }
}

void EventSystem::End(Finger& f, bool canceled) {
    PointerEventData& e = f.data;
    // Copied because the Finger that holds the id is destroyed by the erase below.
    const int id = e.pointerId;
    // Hover stores the hit object first and its parents after it.
    GameObject* hit = f.hovered.empty() ? nullptr : f.hovered.front().Get();
    Send<PointerUpListener>(e.pointerPress.Get(), "OnPointerUp",
                            [&](auto& l) { l.OnPointerUp(e); });
    // Handlers are compared, not hit objects, so pressing a button's label and lifting on its icon
    // still clicks the button.
    if (!canceled && e.eligibleForClick && e.pointerClick &&
        FindHandler<PointerClickListener>(hit) == e.pointerClick.Get())
        Send<PointerClickListener>(e.pointerClick.Get(), "OnPointerClick",
                                   [&](auto& l) { l.OnPointerClick(e); });
    if (e.dragging)
        Send<EndDragListener>(e.pointerDrag.Get(), "OnEndDrag", [&](auto& l) { l.OnEndDrag(e); });
    e.dragging = false;
    Hover(f, nullptr);  // a lifted finger is over nothing
    m_pointers.erase(id);
}

void EventSystem::Hover(Finger& f, GameObject* hit) {
    std::vector<Ref<GameObject>> chain;
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        chain.emplace_back(&t->gameObject());
        if (t->gameObject().GetComponent<Canvas>()) break;
    }
    auto holds = [](const std::vector<Ref<GameObject>>& list, const Ref<GameObject>& g) {
        return std::find(list.begin(), list.end(), g) != list.end();
    };
    // The new state is stored before any call, so a listener that asks about this finger sees
    // where it is now.
    const std::vector<Ref<GameObject>> old = std::move(f.hovered);
    f.hovered = chain;
    f.data.pointerEnter = hit;
    // Only differences are reported: going from A to B inside panel P turns [A, P] into [B, P], so
    // A gets an exit, B an enter and P nothing. Exits all come before enters.
    for (const Ref<GameObject>& g : old)
        if (g && !holds(chain, g))
            Send<PointerExitListener>(g.Get(), "OnPointerExit",
                                      [&](auto& l) { l.OnPointerExit(f.data); });
    for (const Ref<GameObject>& g : chain)
        if (g && !holds(old, g))
            Send<PointerEnterListener>(g.Get(), "OnPointerEnter",
                                       [&](auto& l) { l.OnPointerEnter(f.data); });
}

void EventSystem::SetKey(std::string_view key, bool down) {
    auto it = m_keys.find(key);
    // A repeated down, or an up for a key that isn't held, changes nothing and sends nothing.
    if (down == (it != m_keys.end())) return;
    if (down)
        m_keys.emplace(key);
    else
        m_keys.erase(it);
    // The set is already updated here, so IsKeyHeld is right without a world and also inside
    // OnKey.
    if (!World::HasCurrent()) return;
    for (KeyListener* l : World::Current().FindObjectsOfType<KeyListener>()) {
        auto* c = dynamic_cast<Component*>(l);
        if (!c || !c->isActiveAndEnabled()) continue;
        c->world().Call(*c, "OnKey", [&] { l->OnKey(key, down); });
    }
}

bool EventSystem::IsKeyHeld(std::string_view key) const { return m_keys.contains(key); }

// The stored frame starts at the largest value, so this is false before the first press, and it
// lapses by itself when the frame count moves on.
bool EventSystem::pressedThisFrame() const { return m_pressFrame == Time::frameCount(); }

bool EventSystem::pressedOverUiThisFrame() const { return m_uiPressFrame == Time::frameCount(); }

bool EventSystem::IsPointerOverUi(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.data.pointerEnter;
}

bool EventSystem::IsAnyPointerOverUi() const {
    return std::any_of(m_pointers.begin(), m_pointers.end(),
                       [](const auto& p) { return bool(p.second.data.pointerEnter); });
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    // Points into the map, so it holds only until that finger ends.
    return it == m_pointers.end() ? nullptr : &it->second.data;
}

}  // namespace engine

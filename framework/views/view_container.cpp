/*
 * Keeps the stack of open views and ties each view's life to its close signals. PushAsync loads a
 * template, blocks the current top view, connects the two close handlers and opens the new view
 * before adding it to the stack. When a close starts, the first handler takes the view off the
 * stack; when it ends, the second destroys the object and may reveal the view below. References
 * are tested after each wait and in the handlers, since views and the container can be destroyed
 * in between.
 */
#include "framework/views/view_container.h"

#include <algorithm>

#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace DIderazodu {

using namespace engine;

void ViewContainer::OnCreate() {
    MonoSingleton::OnCreate();
    if (!gameObject().GetComponent<Canvas>()) {
        // The screen canvas that views sit on is content; a bare one serves without it.
        if (const Template* t = Assets::Current().LoadTemplate(kCanvasTemplate))
            t->build(gameObject());
        else
            gameObject().AddComponent<Canvas>()._sortOrder = 100;
    }
    RectTransform::Of(gameObject());
}

void ViewContainer::OnEnable() {
    MonoSingleton::OnEnable();
    m_sceneChanged = SceneManager::Current().activeSceneChanged.Connect(
        this, [this](const SceneInfo&, const SceneInfo&) {
            // Every change of scene closes every view, from the top down.
            auto open = _views;
            // Walks a copy, because closing a view runs a handler that erases it from _views.
            for (size_t i = open.size(); i-- > 0;)
                if (View* v = open[i].Get()) v->Close();
        });
}

void ViewContainer::OnDisable() {
    MonoSingleton::OnDisable();
    SceneManager::Current().activeSceneChanged.Disconnect(m_sceneChanged);
}

View* ViewContainer::GetTopView() const {
    // Counts down with an unsigned index, testing before the decrement, so an empty stack ends the
    // loop at once. Views already destroyed are passed over.
    for (size_t i = _views.size(); i-- > 0;)
        if (View* v = _views[i].Get()) return v;
    return nullptr;
}

void ViewContainer::PopTopView() {
    // Drops the entry alone: the view is neither closed nor destroyed, and the one below isn't
    // revealed.
    if (!_views.empty()) _views.pop_back();
}

void ViewContainer::BlockTopView() {
    if (View* v = GetTopView()) v->Block();
}

void ViewContainer::RevealTopView() {
    if (View* v = GetTopView()) v->Reveal();
}

void ViewContainer::Remove(View& view) {
    // Sweeps out references to destroyed views along with the given one.
    std::erase_if(_views, [&view](const Ref<View>& v) { return !v || v.Get() == &view; });
}

Task<View*> ViewContainer::PushAsync(std::string viewAsset) {
    // A second push during a load isn't queued; its caller gets null at once.
    if (_isTransiting) co_return nullptr;
    _isTransiting = true;
    Ref<ViewContainer> self = this;
    auto load = Assets::Current().InstantiateAsync(viewAsset, &transform());
    AssetLoad<GameObject>* pending = load.get();
    co_await Until([pending] { return pending->isDone(); });
    if (!self) co_return nullptr;
    // Cleared before the result is examined, so a failed load doesn't stop later pushes.
    _isTransiting = false;
    GameObject* copy = load->result();
    View* view = copy ? copy->GetComponent<View>() : nullptr;
    if (!view) {
        if (copy) {
            log::Error("view template '{}' holds no View", viewAsset);
            Destroy(*copy);
        }
        co_return nullptr;
    }
    // Stays inactive until ProcessOpen activates it, after the timeline has been built.
    copy->SetActive(false);
    // Must come before the new view joins the stack, while the top is still the view about to be
    // covered.
    BlockTopView();
    // A close takes that very view off the stack, once, wherever it is; only the top one's going
    // reveals the one under it.
    auto wasTop = std::make_shared<bool>(false);
    Ref<View> ref = view;
    view->onCloseStart.Connect(view, [this, self, ref, wasTop] {
        if (!self || !ref) return;
        const bool present = std::any_of(_views.begin(), _views.end(), [&ref](const Ref<View>& v) {
            return v.Get() == ref.Get();
        });
        if (!present) return;  // closed already: the stack has let it go
        *wasTop = GetTopView() == ref.Get();
        Remove(*ref);
    });
    view->onCloseEnd.Connect(view, [this, self, ref, wasTop] {
        if (ref) Destroy(ref->gameObject());
        if (self && *wasTop) RevealTopView();
    });
    view->Open();
    _views.emplace_back(view);
    co_return view;
}

namespace ViewHelper {
Task<View*> PushAsync(std::string viewAsset) {
    ViewContainer* container = ViewContainer::Instance();
    if (!container) co_return nullptr;
    co_return co_await container->PushAsync(std::move(viewAsset));
}
}  // namespace ViewHelper

}  // namespace DIderazodu

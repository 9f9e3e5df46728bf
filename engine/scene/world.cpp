/*
 * Owns the scenes and objects and takes their components through creation, enabling, start, the
 * update passes and destruction. A component wakes when its object is active and no open build or
 * unactivated scene holds it back; enabling then enters it in the update lists it needs and queues
 * its start. Callbacks may change lists and hierarchies while these are being walked, so list
 * entries are blanked instead of erased, queues hold Refs, and destroyed things rest in a
 * graveyard. EndFrame carries out requested destruction, empties the graveyard and closes the gaps
 * in the lists.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {

namespace {
World* s_current = nullptr;
}

// ---- Component ------------------------------------------------------------------------------

Transform& Component::transform() const { return m_gameObject->transform(); }
World& Component::world() const { return m_gameObject->world(); }

std::string Component::Describe() const {
    return DynamicTypeName(typeid(*this)) + " on '" + (m_gameObject ? m_gameObject->name() : "?") +
           "'";
}

void Component::SetEnabled(bool enabled) {
    if (enabled == m_enabled || m_destroyed) return;
    m_enabled = enabled;
    // Until the component is created and its object active, only the flag changes; Wake and
    // ActivateTree read it later.
    if (!m_gameObject->activeInHierarchy() || !m_created) return;
    World& w = world();
    if (enabled)
        w.NotifyEnabled(*this);
    else
        w.NotifyDisabled(*this, false);
}

// ---- Scene ----------------------------------------------------------------------------------

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    out.reserve(m_roots.size());
    for (Transform* t : m_roots) out.push_back(&t->gameObject());
    return out;
}

// ---- GameObject -----------------------------------------------------------------------------

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : m_world(&world), m_scene(&scene), m_name(std::move(name)) {}

namespace {
uint64_t s_layerChanges = 0;
}  // namespace

uint64_t GameObject::layerChanges() { return s_layerChanges; }

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer));
    // Only real changes count, so a reader can tell with one comparison whether any object's layer
    // has moved.
    if (layer != m_layer) ++s_layerChanges;
    m_layer = layer;
}

void GameObject::SetActive(bool active) {
    if (active == m_activeSelf || m_destroying) return;
    m_activeSelf = active;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* p = m_transform->parent();
    // The parent's flag already sums up everything above it, so looking one level up is enough.
    const bool now = m_activeSelf && (!p || p->gameObject().m_activeInHierarchy);
    if (now == m_activeInHierarchy) return;
    if (now)
        m_world->ActivateTree(*this);
    else
        m_world->DeactivateTree(*this);
}

void GameObject::Attach(std::unique_ptr<Component> owned, const void* exactType, bool hasUpdate,
                        bool hasLate, bool hasFixed) {
    if (m_destroying)
        throw std::logic_error("component added to a destroyed object '" + m_name + "'");
    Component& c = *owned;
    c.m_gameObject = this;
    c.m_exactType = exactType;
    c.m_hasUpdate = hasUpdate;
    c.m_hasLate = hasLate;
    c.m_hasFixed = hasFixed;
    // The object owns the component before AttachComponent runs, since that may call OnCreate at
    // once.
    m_components.push_back(std::move(owned));
    m_world->AttachComponent(*this, c);
}

void GameObject::MoveToScene(Scene& scene) {
    // Changes only the scene pointers of the subtree; the scenes' root lists are for the caller to
    // adjust, as DontDestroyOnLoad and SetParent do.
    auto walk = [&](auto&& self, GameObject& g) -> void {
        g.m_scene = &scene;
        for (Transform* c : g.m_transform->children()) self(self, c->gameObject());
    };
    walk(walk, *this);
}

// ---- World ----------------------------------------------------------------------------------

World::World() {
    if (s_current) throw std::logic_error("only one world runs at a time");
    s_current = this;
    // The persistent flag keeps this scene out of loadedScenes and from being made active, so
    // loads in single mode pass it by.
    m_persistent = &NewScene("DontDestroyOnLoad", -1);
    m_persistent->m_persistent = true;
    m_persistent->m_loaded = true;
    // Gives CreateObject somewhere to put objects before the first load.
    m_active = &NewScene("Untitled", -1);
    m_active->m_loaded = true;
}

World::~World() {
    // Tear down without callbacks into a half-dead world: free everything directly.
    m_update.clear();
    m_late.clear();
    m_fixed.clear();
    m_graveyard.clear();
    // Components go first, while all the objects that own them still exist.
    for (auto& o : m_objects) o->m_components.clear();
    m_objects.clear();
    m_scenes.clear();
    s_current = nullptr;
}

World& World::Current() {
    if (!s_current) throw std::logic_error("no world is running");
    return *s_current;
}

bool World::HasCurrent() { return s_current != nullptr; }

Scene& World::NewScene(std::string name, int buildIndex) {
    // Each scene takes a fresh id, so SceneInfo can tell two scenes of the same name apart.
    m_scenes.push_back(
        std::unique_ptr<Scene>(new Scene(SceneInfo{std::move(name), buildIndex, m_nextSceneId++})));
    return *m_scenes.back();
}

GameObject& World::CreateObject(std::string name, Transform* parent) {
    GameObject& g =
        CreateObjectIn(parent ? parent->gameObject().scene() : *m_active, std::move(name));
    // The object starts as a root of the parent's scene and is then moved under the parent; false
    // leaves its local pose at the default.
    if (parent) g.m_transform->SetParent(parent, false);
    return g;
}

GameObject& World::CreateObjectIn(Scene& scene, std::string name) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, scene, std::move(name)));
    GameObject& g = *owned;
    // Remembers the place in m_objects, so that FreeTree can remove the object without a search.
    g.m_worldIndex = m_objects.size();
    m_objects.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    g.m_transform = t.get();
    t->m_gameObject = &g;
    t->m_exactType = &detail::kComponentType<Transform>;
    // Marked by hand as created, enabled and started, so a transform never passes through Wake or
    // the start queue.
    t->m_created = true;
    t->m_enabledNotified = true;
    t->m_started = true;
    g.m_components.push_back(std::move(t));
    scene.m_roots.push_back(g.m_transform);
    return g;
}

void World::AttachComponent(GameObject& o, Component& c) {
    // While a build scope is open nothing wakes, so a whole hierarchy can be put together before
    // the first OnCreate runs.
    if (m_wakeHold) {
        m_wakeHold->emplace_back(&c);
        return;
    }
    // On an inactive object the component stays uncreated until ActivateTree reaches it.
    if (o.m_activeInHierarchy) Wake(c);
}

void World::Wake(Component& c) {
    if (c.m_created || c.m_destroyed) return;
    // Set before the call, so that activity changes made inside OnCreate can't create the
    // component a second time.
    c.m_created = true;
    Call(c, "OnCreate", [&] { c.OnCreate(); });
    // Tested after OnCreate, which may itself have disabled or destroyed the component or switched
    // its object off.
    if (c.m_enabled && !c.m_destroyed && c.m_gameObject->m_activeInHierarchy) NotifyEnabled(c);
}

void World::NotifyEnabled(Component& c) {
    // This flag pairs OnEnable with OnDisable: neither comes twice in a row, whether the
    // component, its object or a parent was switched.
    if (c.m_enabledNotified || c.m_destroyed) return;
    c.m_enabledNotified = true;
    if (c.m_hasUpdate) ListAdd(m_update, c.m_updateIndex, &c);
    if (c.m_hasLate) ListAdd(m_late, c.m_lateIndex, &c);
    if (c.m_hasFixed) ListAdd(m_fixed, c.m_fixedIndex, &c);
    // Start is due once in a component's life; the queued flag stops a quick disable and enable
    // from entering it twice.
    if (!c.m_started && !c.m_startQueued) {
        c.m_startQueued = true;
        m_startQueue.emplace_back(&c);
    }
    // Called last, so if OnEnable disables the component again, NotifyDisabled finds the list
    // entries to take out.
    Call(c, "OnEnable", [&] { c.OnEnable(); });
}

void World::NotifyDisabled(Component& c, bool deactivated) {
    if (!c.m_enabledNotified) return;
    c.m_enabledNotified = false;
    ListRemove(m_update, c.m_updateIndex);
    ListRemove(m_late, c.m_lateIndex);
    ListRemove(m_fixed, c.m_fixedIndex);
    Call(c, "OnDisable", [&] { c.OnDisable(); });
    // Stays silent when only the component's own enabled flag was turned off, for which SetEnabled
    // passes false.
    if (deactivated) componentDeactivated.Raise(c);
}

void World::ListAdd(std::vector<Component*>& list, int& index, Component* c) {
    index = static_cast<int>(list.size());
    list.push_back(c);
}

void World::ListRemove(std::vector<Component*>& list, int& index) {
    if (index < 0) return;
    // Blanked and not erased, because an update pass may be walking this list. Taking B out of [A,
    // B, C] leaves [A, null, C], and C's stored index 2 stays right.
    list[static_cast<size_t>(index)] = nullptr;
    index = -1;
    m_listsHoley = true;
}

void World::ActivateTree(GameObject& root) {
    // Mark the whole subtree first, then wake and enable in hierarchy order, so a component that
    // looks at its children during OnEnable sees them active.
    std::vector<GameObject*> order;
    auto mark = [&](auto&& self, GameObject& g) -> void {
        // An object that is switched off itself ends the walk here, so nothing below it turns on.
        if (!g.m_activeSelf || g.m_activeInHierarchy) return;
        g.m_activeInHierarchy = true;
        order.push_back(&g);
        for (Transform* c : g.m_transform->children()) self(self, c->gameObject());
    };
    mark(mark, root);
    for (GameObject* g : order) {
        Ref<GameObject> alive = g;
        // The size is read again each round, as a callback may add components to this object.
        for (size_t i = 0; i < g->m_components.size() && alive; ++i) {
            Component& c = *g->m_components[i];
            // An earlier callback may have switched the object off again, and then its remaining
            // components must not be enabled.
            if (!g->m_activeInHierarchy) break;
            if (!c.m_created) {
                if (!g->m_scene->m_loaded) continue;  // wakes with its scene's activation
                // Components held by the open build wake when its scope closes; waking them here
                // would run OnCreate in the middle of construction.
                if (m_wakeHold && std::find(m_wakeHold->begin(), m_wakeHold->end(),
                                            Ref<Component>(&c)) != m_wakeHold->end())
                    continue;
                Wake(c);
            } else if (c.m_enabled) {
                NotifyEnabled(c);
            }
        }
    }
}

void World::DeactivateTree(GameObject& root) {
    std::vector<GameObject*> order;
    auto mark = [&](auto&& self, GameObject& g) -> void {
        if (!g.m_activeInHierarchy) return;
        // All flags in the subtree are cleared before the first OnDisable, so callbacks see the
        // whole of it as inactive.
        g.m_activeInHierarchy = false;
        order.push_back(&g);
        for (Transform* c : g.m_transform->children()) self(self, c->gameObject());
    };
    mark(mark, root);
    for (GameObject* g : order)
        for (size_t i = 0; i < g->m_components.size(); ++i)
            NotifyDisabled(*g->m_components[i], true);
}

void World::Destroy(GameObject& o, float delay) {
    if (o.m_destroying) return;
    // A delayed request doesn't set m_pendingDestroy, so an immediate one made in the meantime
    // still goes through.
    if (delay > 0) {
        m_delayed.push_back({Ref<Object>(&o), delay});
        return;
    }
    if (o.m_pendingDestroy) return;
    // Keeps a second request from queueing the object again; it goes on living until EndFrame.
    o.m_pendingDestroy = true;
    m_destroyObjects.emplace_back(&o);
}

void World::Destroy(Component& c, float delay) {
    if (c.m_destroyed) return;
    // Every object needs its transform for its whole life, since m_transform is used without a
    // check throughout.
    if (dynamic_cast<Transform*>(&c)) {
        log::Error("a transform can't be destroyed on its own ('{}'); destroy its object",
                   c.gameObject().name());
        return;
    }
    if (delay > 0) {
        m_delayed.push_back({Ref<Object>(&c), delay});
        return;
    }
    if (c.m_pendingDestroy) return;
    c.m_pendingDestroy = true;
    m_destroyComponents.emplace_back(&c);
}

void World::DestroyImmediate(Component& c) {
    if (c.m_destroyed) return;
    if (dynamic_cast<Transform*>(&c)) {
        log::Error("a transform can't be destroyed on its own ('{}'); destroy its object",
                   c.gameObject().name());
        return;
    }
    NotifyDisabled(c, true);
    // Set before OnDestroy, so a callback that destroys or enables the component again finds
    // nothing to do.
    c.m_destroyed = true;
    // A component that never woke had no OnCreate, and so gets no OnDestroy either.
    if (c.m_created) Call(c, "OnDestroy", [&] { c.OnDestroy(); });
    componentDestroyed.Raise(c);
    RemoveComponentNow(c);
}

void World::RemoveComponentNow(Component& c) {
    GameObject& g = *c.m_gameObject;
    auto it = std::find_if(g.m_components.begin(), g.m_components.end(),
                           [&](const auto& p) { return p.get() == &c; });
    if (it == g.m_components.end()) return;
    std::unique_ptr<Component> owned = std::move(*it);
    g.m_components.erase(it);
    owned->Retire();
    // The memory is kept until EndFrame, because one of the component's own callbacks may still be
    // running further up the stack.
    m_graveyard.push_back(std::move(owned));
}

void World::DestroyImmediate(GameObject& o) {
    if (o.m_destroying) return;
    // Callbacks first, over the whole tree, while it is still intact.
    if (o.m_activeInHierarchy) {
        // Switching the tree off first makes the OnDisable calls of the active objects come before
        // any OnDestroy in it.
        o.m_activeSelf = false;
        DeactivateTree(o);
    }
    DestroyTree(o);
    // Then unlink and free.
    Transform& t = *o.m_transform;
    auto& siblings = t.SiblingList();
    siblings.erase(std::find(siblings.begin(), siblings.end(), &t));
    t.m_parent = nullptr;
    FreeTree(o);
}

void World::DestroyTree(GameObject& root) {
    std::vector<GameObject*> order;
    auto mark = [&](auto&& self, GameObject& g) -> void {
        if (g.m_destroying) return;
        // The whole subtree is marked before any callback, so destroying one of its objects again
        // returns at once and Attach refuses new components on them.
        g.m_destroying = true;
        order.push_back(&g);
        for (Transform* c : g.m_transform->children()) self(self, c->gameObject());
    };
    mark(mark, root);
    for (GameObject* g : order) {
        for (size_t i = 0; i < g->m_components.size(); ++i) {
            Component& c = *g->m_components[i];
            if (c.m_destroyed) continue;
            NotifyDisabled(c, true);
            c.m_destroyed = true;
            // Transforms raise the signal below like the others but get no OnDestroy call.
            if (c.m_created && !dynamic_cast<Transform*>(&c))
                Call(c, "OnDestroy", [&] { c.OnDestroy(); });
            componentDestroyed.Raise(c);
        }
    }
}

void World::FreeTree(GameObject& o) {
    // Children that a destroy callback added late are destroyed too.
    std::vector<Transform*> children(o.m_transform->m_children.begin(),
                                     o.m_transform->m_children.end());
    for (Transform* c : children) {
        GameObject& child = c->gameObject();
        if (!child.m_destroying) DestroyTree(child);
        FreeTree(child);
    }
    const size_t i = o.m_worldIndex;
    std::unique_ptr<GameObject> owned = std::move(m_objects[i]);
    // The last object fills the gap: freeing index 1 of 4 moves the one at 3 to 1. When the freed
    // object is the last, its slot is already null and must not be followed.
    if (i + 1 != m_objects.size()) {
        m_objects[i] = std::move(m_objects.back());
        m_objects[i]->m_worldIndex = i;
    }
    m_objects.pop_back();
    for (auto& c : owned->m_components) c->Retire();
    owned->Retire();
    m_graveyard.push_back(std::move(owned));
}

void World::DontDestroyOnLoad(GameObject& o) {
    // A scene lists only roots, so asking for a child takes its entire tree along.
    GameObject* root = &o.m_transform->root()->gameObject();
    if (root->m_scene == m_persistent) return;
    auto& roots = root->m_scene->m_roots;
    roots.erase(std::find(roots.begin(), roots.end(), root->m_transform));
    m_persistent->m_roots.push_back(root->m_transform);
    root->MoveToScene(*m_persistent);
}

bool World::SetActiveScene(Scene& scene) {
    if (!scene.m_loaded || scene.m_persistent) return false;
    m_active = &scene;
    return true;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : m_scenes)
        if (s->m_loaded && !s->m_persistent) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(std::string_view name) const {
    // Scenes stay in order of creation, so the oldest loaded one of that name is found; one still
    // waiting for activation is passed over.
    for (const auto& s : m_scenes)
        if (s->m_loaded && s->name() == name) return s.get();
    return nullptr;
}

void World::DestroyScene(Scene& scene) {
    // Copied because DestroyImmediate erases each root from the scene's own list. A root that an
    // earlier callback already destroyed is skipped by its m_destroying flag.
    std::vector<Transform*> roots = scene.m_roots;
    for (Transform* r : roots) DestroyImmediate(r->gameObject());
    scene.m_loaded = false;
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(),
                           [&](const auto& p) { return p.get() == &scene; });
    if (it != m_scenes.end()) {
        (*it)->Retire();
        // References to the scene stay readable until EndFrame empties the graveyard.
        m_graveyard.push_back(std::move(*it));
        m_scenes.erase(it);
    }
}

GameObject* World::Find(std::string_view name) const {
    GameObject* found = nullptr;
    // The walk goes on after a hit, so the test of found is what keeps the first match.
    ForEachLoaded(false, [&](GameObject& g) {
        if (!found && g.name() == name) found = &g;
    });
    return found;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachLoaded(false, [&](GameObject& g) {
        if (g.CompareTag(tag)) out.push_back(&g);
    });
    return out;
}

World::BuildScope::BuildScope(World& w, std::vector<Ref<Component>>* holdInto)
    : m_world(w), m_holdInto(holdInto) {
    // Only the outermost scope opens the hold and decides where held components go; nested ones
    // just add to it.
    if (w.m_buildDepth++ == 0) {
        w.m_wakeHold = &w.m_buildWake;
        w.m_buildHoldInto = holdInto;
    }
}

World::BuildScope::~BuildScope() noexcept(false) {
    World& w = m_world;
    if (--w.m_buildDepth > 0) return;
    // Closed before anything wakes, so components added by the callbacks below wake at once.
    w.m_wakeHold = nullptr;
    auto pending = std::move(w.m_buildWake);
    w.m_buildWake.clear();
    // With a target list the components are only handed over, for WakeHeld to wake when their
    // scene is activated.
    if (auto* hold = w.m_buildHoldInto) {
        w.m_buildHoldInto = nullptr;
        hold->insert(hold->end(), pending.begin(), pending.end());
        return;
    }
    // Wakes in order of attachment. Those on inactive objects are dropped here and wake when
    // ActivateTree reaches them.
    for (Ref<Component>& r : pending)
        if (Component* c = r.Get(); c && c->m_gameObject->m_activeInHierarchy) w.Wake(*c);
}

void World::RunStarts() {
    // Starts queued by a start run in the same pass, in creation order.
    for (size_t i = 0; i < m_startQueue.size(); ++i) {
        // Read by index each time, since a Start that enables other components appends to this
        // queue and may move its storage.
        Component* c = m_startQueue[i].Get();
        if (!c) continue;
        // Cleared before the test, so a component disabled in the meantime is dropped now and can
        // be queued again when it is next enabled.
        c->m_startQueued = false;
        if (c->m_started || !c->m_enabledNotified) continue;
        c->m_started = true;
        Call(*c, "Start", [&] { c->Start(); });
    }
    m_startQueue.clear();
}

void World::RunFixedUpdate() {
    // The count is fixed at the start, so components added during the pass wait for the next one;
    // those removed meanwhile are null.
    const size_t n = m_fixed.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = m_fixed[i]; c && c->m_started)
            Call(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
}

void World::RunUpdate() {
    // A component enabled before its Start has run is in the list already but is skipped until
    // RunStarts has started it.
    const size_t n = m_update.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = m_update[i]; c && c->m_started) Call(*c, "Update", [&] { c->Update(); });
}

void World::RunLateUpdate() {
    const size_t n = m_late.size();
    for (size_t i = 0; i < n; ++i)
        if (Component* c = m_late[i]; c && c->m_started)
            Call(*c, "LateUpdate", [&] { c->LateUpdate(); });
}

void World::EndFrame(float dt) {
    if (!m_delayed.empty()) {
        // Entries with time left are put back. A delay of 0.05 with a dt of 0.02 leaves 0.03, then
        // 0.01, then less than zero, so the third call destroys the target.
        auto delayed = std::move(m_delayed);
        m_delayed.clear();
        for (Delayed& d : delayed) {
            Object* target = d.target.Get();
            if (!target) continue;
            d.remaining -= dt;
            if (d.remaining > 0) {
                m_delayed.push_back(d);
            } else if (auto* g = dynamic_cast<GameObject*>(target)) {
                // This only queues the object; the loop below destroys it within the same call.
                Destroy(*g);
            } else if (auto* c = dynamic_cast<Component*>(target)) {
                Destroy(*c);
            }
        }
    }
    // A destroy callback may ask for more destruction; keep going until the queue is empty.
    while (!m_destroyComponents.empty() || !m_destroyObjects.empty()) {
        // Each queue is moved out before it is walked, because the callbacks may append to it.
        auto comps = std::move(m_destroyComponents);
        m_destroyComponents.clear();
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyImmediate(*c);
        auto objs = std::move(m_destroyObjects);
        m_destroyObjects.clear();
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyImmediate(*g);
    }
    // Emptied only after the last destroy callback; raw pointers to destroyed things must not be
    // used past this point.
    m_graveyard.clear();
    if (m_listsHoley) {
        // Moves entries, so it must not run during an update pass. [A, null, C] becomes [A, C] in
        // the same order, and C's index goes from 2 to 1.
        auto compact = [](std::vector<Component*>& list, int Component::*index) {
            size_t out = 0;
            for (Component* c : list)
                if (c) {
                    c->*index = static_cast<int>(out);
                    list[out++] = c;
                }
            list.resize(out);
        };
        compact(m_update, &Component::m_updateIndex);
        compact(m_late, &Component::m_lateIndex);
        compact(m_fixed, &Component::m_fixedIndex);
        m_listsHoley = false;
    }
}

template <class F>
void World::Broadcast(bool includeInactive, const char* what, F&& call) {
    // Gathered as Refs first, because one callback may destroy components that are still to come.
    std::vector<Ref<Component>> all;
    for (Component* c : FindObjectsOfType<Component>(includeInactive)) all.emplace_back(c);
    for (Ref<Component>& r : all)
        if (Component* c = r.Get(); c && c->m_created) Call(*c, what, [&] { call(*c); });
}

void World::BroadcastPause(bool paused) {
    Broadcast(false, "OnPause", [&](Component& c) { c.OnPause(paused); });
}

void World::BroadcastFocus(bool focused) {
    Broadcast(false, "OnFocus", [&](Component& c) { c.OnFocus(focused); });
}

void World::BroadcastQuit() {
    // Inactive components are told as well, but Broadcast leaves out those that never woke.
    Broadcast(true, "OnQuit", [](Component& c) { c.OnQuit(); });
}

void World::WakeHeld(Scene& scene) {
    // Moved out first, so callbacks can't disturb the list being walked. Components on inactive
    // objects are left for ActivateTree, which accepts them now that the scene is marked loaded.
    auto pending = std::move(scene.m_heldWake);
    scene.m_heldWake.clear();
    for (Ref<Component>& r : pending)
        if (Component* c = r.Get(); c && c->m_gameObject->m_activeInHierarchy) Wake(*c);
}

}  // namespace engine

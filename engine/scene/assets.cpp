/*
 * Builds objects from templates registered by path and keeps a catalogue of assets that are made
 * on first load and counted by holds. The asynchronous calls only queue closures, which run when
 * Process is called. One catalogue exists at a time, reached through Current.
 */
#include "engine/scene/assets.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

namespace {
Assets* s_assets = nullptr;
}

namespace detail {
// Position and rotation come together or not at all, as only position is tested. The root is
// placed before build runs, so the builder sees its final place. The object keeps a pointer to the
// template, which must outlive that use.
GameObject& BuildTemplate(const Template& t, Transform* parent, const Vec3* position,
                          const Quat* rotation) {
    World& world = World::Current();
    World::BuildScope scope(world);
    GameObject& root = world.CreateObject(t.name, parent);
    root.m_template = &t;
    if (position) root.transform().SetPositionAndRotation(*position, *rotation);
    t.build(root);
    return root;
}
}  // namespace detail

using detail::BuildTemplate;

GameObject& Instantiate(const Template& t, Transform* parent) {
    return BuildTemplate(t, parent, nullptr, nullptr);
}

GameObject& Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    return BuildTemplate(t, parent, &position, &rotation);
}

// Builds afresh from the template: only position, rotation and local scale carry over, not other
// changes made to the original since.
GameObject& Instantiate(const GameObject& original, Transform* parent) {
    const Template* t = original.sourceTemplate();
    if (!t) throw std::logic_error("'" + original.name() + "' was not built from a template");
    const Vec3 p = original.transform().position();
    const Quat r = original.transform().rotation();
    GameObject& copy = BuildTemplate(*t, parent, &p, &r);
    copy.transform().SetLocalScale(original.transform().localScale());
    return copy;
}

Assets::Assets() {
    // Throwing here leaves the first catalogue registered, as a destructor does not run for an
    // object whose constructor threw.
    if (s_assets) throw std::logic_error("only one asset catalogue at a time");
    s_assets = this;
}

Assets::~Assets() { s_assets = nullptr; }

Assets& Assets::Current() {
    if (!s_assets) throw std::logic_error("no asset catalogue");
    return *s_assets;
}

void Assets::RegisterTemplate(std::string path, Template t) {
    // "props/crate" is named "crate"; without a slash npos + 1 wraps to 0 and the whole path is
    // used.
    if (t.name.empty()) t.name = path.substr(path.find_last_of('/') + 1);
    m_templates[std::move(path)] = std::move(t);
}

const Template* Assets::LoadTemplate(std::string_view path) const {
    auto it = m_templates.find(path);
    return it == m_templates.end() ? nullptr : &it->second;
}

Asset* Assets::LoadEntry(std::string_view path) {
    auto it = m_assets.find(path);
    if (it == m_assets.end()) return nullptr;
    Entry& e = it->second;
    // A null result is not remembered, so the next load calls make again.
    if (!e.loaded) {
        e.loaded = e.make();
        if (e.loaded) e.loaded->m_path = it->first;
    }
    return e.loaded.get();
}

void Assets::Release(std::string_view path) {
    auto it = m_assets.find(path);
    if (it == m_assets.end() || it->second.holds == 0) return;
    // The entry and its make stay, so the asset can be loaded again later.
    if (--it->second.holds == 0) it->second.loaded.reset();
}

int Assets::holdCount(std::string_view path) const {
    auto it = m_assets.find(path);
    return it == m_assets.end() ? 0 : it->second.holds;
}

std::shared_ptr<AssetLoad<GameObject>> Assets::InstantiateAsync(std::string_view path,
                                                                Transform* parent) {
    auto load = std::make_shared<AssetLoad<GameObject>>();
    Ref<Transform> under = parent;
    // Tells a parent that has since gone from none being asked for, as both leave the reference
    // null.
    const bool wantsParent = parent != nullptr;
    // The path is copied because the view's characters may be gone by the time Process runs.
    m_pending.push_back([this, load, key = std::string(path), under, wantsParent] {
        const Template* t = LoadTemplate(key);
        if (!t) {
            log::Error("no template at '{}'", key);
        } else if (wantsParent && !under) {
            // The parent went while the template loaded: nothing to put it under.
        } else {
            load->m_result = &Instantiate(*t, under.Get());
        }
        // Set even on failure, and before the event, so listeners find the load finished and must
        // check the result.
        load->m_done = true;
        load->completed.Raise();
    });
    return load;
}

std::shared_ptr<AssetLoad<Asset>> Assets::UnloadUnusedAssets() {
    auto load = std::make_shared<AssetLoad<Asset>>();
    // Holds are checked when Process runs, so one taken in the meantime keeps its asset.
    m_pending.push_back([this, load] {
        for (auto& [path, e] : m_assets)
            if (e.holds == 0) e.loaded.reset();
        load->m_done = true;
        load->completed.Raise();
    });
    return load;
}

void Assets::Process() {
    // Moved out first, so a closure that queues more work does not disturb this loop; the new work
    // waits for the next Process.
    auto pending = std::move(m_pending);
    m_pending.clear();
    for (auto& p : pending) p();
}

}  // namespace engine

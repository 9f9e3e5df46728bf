/*
 * Turns requests for scenes into loads that go through two steps, building and activation. A
 * request only records itself in a queue; Process, run once a frame, carries out queued unloads
 * first and then moves the front load forward. Build fills a new scene while its components'
 * waking is held back, and Activate unloads the others in single mode, wakes the held components
 * and raises the signals. The active scene is kept in the world, and both steps write it there
 * directly.
 */
#include "engine/scene/scene_manager.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

namespace {
SceneManager* s_current = nullptr;
}

SceneManager::SceneManager(World& world) : m_world(world) { s_current = this; }

SceneManager& SceneManager::Current() {
    if (!s_current) throw std::logic_error("no scene manager is running");
    return *s_current;
}

int SceneManager::Register(std::string name, SceneBuildFn build) {
    // Names must be unique because lookups by name stop at the first match.
    if (BuildIndexOf(name) >= 0)
        throw std::invalid_argument("scene '" + name + "' registered twice");
    m_catalogue.push_back({std::move(name), std::move(build)});
    return static_cast<int>(m_catalogue.size()) - 1;
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (size_t i = 0; i < m_catalogue.size(); ++i)
        if (m_catalogue[i].name == name) return static_cast<int>(i);
    return -1;
}

const std::string& SceneManager::NameOf(int buildIndex) const {
    if (buildIndex < 0 || buildIndex >= sceneCount())
        throw std::out_of_range("no scene has build index " + std::to_string(buildIndex));
    return m_catalogue[static_cast<size_t>(buildIndex)].name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const int index = BuildIndexOf(name);
    if (index < 0) {
        log::Error("unknown scene '{}'", name);
        return nullptr;
    }
    return LoadSceneAsync(index, mode);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        log::Error("unknown scene with build index {}", buildIndex);
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->m_catalogueIndex = buildIndex;
    load->m_mode = mode;
    // The id stays 0 until Build makes the scene, so scene().valid() is false while the load waits
    // its turn.
    load->m_info = {m_catalogue[static_cast<size_t>(buildIndex)].name, buildIndex, 0};
    m_loads.push_back(load);
    return load;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    return LoadSceneAsync(name, mode) != nullptr;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    return LoadSceneAsync(buildIndex, mode) != nullptr;
}

bool SceneManager::UnloadScene(std::string_view name) {
    if (!m_world.FindScene(name)) return false;
    m_unloads.emplace_back(name);
    return true;
}

Scene& SceneManager::LoadSceneNow(int buildIndex, LoadSceneMode mode) {
    auto load = LoadSceneAsync(buildIndex, mode);
    if (!load) throw std::out_of_range("no scene has build index " + std::to_string(buildIndex));
    // LoadSceneAsync has just put this load at the back, so this removes exactly that one and
    // leaves earlier requests queued.
    m_loads.pop_back();
    Build(*load);
    Activate(*load);
    return *m_world.FindScene(load->m_info.name);
}

void SceneManager::Build(SceneLoad& load) {
    // m_firstDone turns true only in Activate, so a second Build before that comes in here again;
    // the cleared list keeps each hook to one run.
    if (!m_firstDone) {
        for (auto& hook : m_before) hook();
        m_before.clear();
    }
    const Entry& entry = m_catalogue[static_cast<size_t>(load.m_catalogueIndex)];
    Scene& scene = m_world.NewScene(entry.name, load.m_catalogueIndex);
    load.m_info = scene.info();
    load.m_built = &scene;
    {
        World::BuildScope build(m_world, &scene.m_heldWake);
        // New objects go to the scene being built, whatever the active scene is.
        Scene* previous = m_world.m_active;
        m_world.m_active = &scene;
        try {
            entry.build(scene);
        } catch (const std::exception& e) {
            // A builder that throws leaves its scene partly filled, and the load still goes on to
            // activation.
            log::Error("building scene '{}': {}", entry.name, e.what());
        }
        m_world.m_active = previous;
    }
    load.m_progress = 0.9f;
}

void SceneManager::Activate(SceneLoad& load) {
    Scene& scene = *load.m_built;
    // Copied by value, because the unloads below may destroy the scene it describes and the later
    // comparison needs its id.
    const SceneInfo previous = m_world.m_active ? m_world.m_active->info() : SceneInfo{};
    if (load.m_mode == LoadSceneMode::Single) {
        // Objects that the old scenes' destroy callbacks create land in the new one.
        m_world.m_active = &scene;
        // loadedScenes returns its own vector, so Unload can take scenes out of the world during
        // the loop. The persistent scene isn't in it.
        for (Scene* s : m_world.loadedScenes())
            if (s != &scene) Unload(*s);
    }
    // Must come before the waking: ActivateTree skips uncreated components of a scene that isn't
    // loaded, and callbacks may activate objects.
    scene.m_loaded = true;
    m_world.WakeHeld(scene);
    load.m_progress = 1;
    load.m_done = true;
    sceneLoaded.Raise(scene.info(), load.m_mode);
    if (!(m_world.m_active->info() == previous))
        activeSceneChanged.Raise(previous, m_world.m_active->info());
    if (!m_firstDone) {
        m_firstDone = true;
        for (auto& hook : m_after) hook();
        m_after.clear();
    }
    load.completed.Raise();
}

void SceneManager::Unload(Scene& scene) {
    const SceneInfo info = scene.info();
    m_world.DestroyScene(scene);
    sceneUnloaded.Raise(info);
}

void SceneManager::Process() {
    if (!m_unloads.empty()) {
        // The queue is taken over whole, so an unload requested by a callback waits for the next
        // call.
        auto names = std::move(m_unloads);
        m_unloads.clear();
        for (const auto& n : names)
            if (Scene* s = m_world.FindScene(n)) {
                const bool wasActive = s == m_world.m_active;
                Unload(*s);
                if (wasActive) {
                    auto rest = m_world.loadedScenes();
                    if (!rest.empty()) m_world.m_active = rest.front();
                }
            }
    }
    // One build a frame, in request order; a held load blocks those behind it, as it does in a
    // real loader.
    while (!m_loads.empty()) {
        // This copy keeps the load alive after it leaves the queue, even if the caller dropped
        // theirs.
        auto load = m_loads.front();
        if (!load->m_built) {
            Build(*load);
            if (!load->allowSceneActivation) return;
        }
        if (!load->allowSceneActivation) return;
        // Taken out before activation, so callbacks that request loads or ask busy() no longer
        // meet this one.
        m_loads.erase(m_loads.begin());
        Activate(*load);
        return;
    }
}

}  // namespace engine

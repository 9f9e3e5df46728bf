// Scenes by build index and by name, from one explicit catalogue of build functions. Loading is
// asynchronous: a requested scene is built on the next frame, then waits until its activation is
// allowed; activating it unloads the others (in single mode) and wakes its objects.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/scene.h"

namespace engine {

class World;

enum class LoadSceneMode { Single, Additive };

// A scene load in flight, for whoever wants to watch or hold it.
class SceneLoad {
public:
    float progress() const { return m_progress; }  // 0.9 once built, 1 once active
    bool isDone() const { return m_done; }
    bool allowSceneActivation = true;
    const SceneInfo& scene() const { return m_info; }
    Signal<> completed;

private:
    friend class SceneManager;
    SceneInfo m_info;
    int m_catalogueIndex = -1;
    LoadSceneMode m_mode = LoadSceneMode::Single;
    Scene* m_built = nullptr;
    float m_progress = 0;
    bool m_done = false;
};

using SceneBuildFn = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(World& world);

    static SceneManager& Current();

    // Registers a scene; its build index is its place in the catalogue.
    int Register(std::string name, SceneBuildFn build);
    int sceneCount() const { return static_cast<int>(m_catalogue.size()); }
    // -1 when there is none of that name.
    int BuildIndexOf(std::string_view name) const;
    const std::string& NameOf(int buildIndex) const;

    // Starts a load; nullptr (and one error line) for a scene the catalogue doesn't hold.
    std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex,
                                              LoadSceneMode mode = LoadSceneMode::Single);
    // The same, activating as soon as it is built (on the next frame).
    bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Unloads a loaded scene at the next frame's load step.
    bool UnloadScene(std::string_view name);

    // Builds and activates at once, outside the frame loop; for start-up and tests.
    Scene& LoadSceneNow(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);

    // Called by the frame loop once a frame: builds requested scenes, activates allowed ones.
    void Process();
    bool busy() const { return !m_loads.empty(); }

    // Hooks that run once: before the first scene is built, and after it is active.
    void AddBeforeFirstLoad(std::function<void()> hook) { m_before.push_back(std::move(hook)); }
    void AddAfterFirstLoad(std::function<void()> hook) { m_after.push_back(std::move(hook)); }

    Signal<const SceneInfo&, LoadSceneMode> sceneLoaded;
    Signal<const SceneInfo&> sceneUnloaded;
    Signal<const SceneInfo&, const SceneInfo&> activeSceneChanged;  // previous, new

private:
    struct Entry {
        std::string name;
        SceneBuildFn build;
    };
    void Build(SceneLoad& load);
    void Activate(SceneLoad& load);
    void Unload(Scene& scene);

    World& m_world;
    std::vector<Entry> m_catalogue;
    std::vector<std::shared_ptr<SceneLoad>> m_loads;
    std::vector<std::string> m_unloads;
    std::vector<std::function<void()>> m_before, m_after;
    bool m_firstDone = false;
};

}  // namespace engine

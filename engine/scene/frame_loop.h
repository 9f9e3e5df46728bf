// The engine's frame: one fixed order of passes that every frame follows. Other engine layers
// plug their work into a phase as systems; the scene layer runs the components' own callbacks.
//
//   input and UI events; pending scene loads; pending starts;
//   fixed steps of fixedDeltaTime (fixed updates, then fixed systems: waits, tweens, movers,
//     motors, physics, contacts);
//   updates, then update systems (coroutines, tweens, animation);
//   late updates, then late systems (late tweens, cameras); drawing; end-of-frame waits;
//   destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/core/time.h"
#include "engine/scene/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace engine {

enum class Phase { Input, Fixed, Update, Late, Draw, EndOfFrame, Count };

// Orders of the engine's own systems inside their phase; lower runs first.
namespace order {
inline constexpr int kFixedWaits = 100;
inline constexpr int kFixedTweens = 200;
inline constexpr int kMovers = 300;
inline constexpr int kMotors = 400;
inline constexpr int kPhysics = 500;
inline constexpr int kContacts = 600;
inline constexpr int kCoroutines = 100;
inline constexpr int kTweens = 200;
inline constexpr int kAnimation = 300;
inline constexpr int kLateTweens = 100;
inline constexpr int kCameras = 200;
}  // namespace order

struct FrameStats {
    double simSeconds = 0;  // real seconds spent in everything but drawing and pacing
    double drawSeconds = 0;
    int fixedSteps = 0;
};

// A part of the engine that lives as long as the engine does, made on first use.
class EngineModule {
public:
    virtual ~EngineModule() = default;
};

namespace detail {
size_t NextModuleSlot();
// A small number of its own for each type that is asked for as a module.
template <class T>
size_t ModuleSlot() {
    static const size_t slot = NextModuleSlot();
    return slot;
}
}  // namespace detail

class Engine {
public:
    // The clock is borrowed and must outlive the engine. A virtual clock makes a headless run.
    explicit Engine(Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    World& world() { return *m_world; }
    SceneManager& scenes() { return *m_scenes; }
    Assets& assets() { return *m_assets; }
    Clock& clock() { return m_clock; }
    bool headless() const { return m_headless; }
    void SetHeadless(bool headless) { m_headless = headless; }

    // The module of type T, made on first use with T(Engine&); modules end before the world.
    template <class T>
    T& Module() {
        if (T* t = FindModule<T>()) return *t;
        auto owned = std::make_unique<T>(*this);
        T& t = *owned;
        m_modules.push_back(std::move(owned));
        return t;
    }

    // Hands a ready-made module to the engine, for one that needs more than the engine to be made.
    template <class T>
    T& AddModule(std::unique_ptr<T> module) {
        T& t = *module;
        m_modules.push_back(std::move(module));
        return t;
    }
    // Modules are asked for many times a frame (every physics query finds its world), so the
    // first module found of a type is remembered by the type's slot until a module goes.
    template <class T>
    T* FindModule() {
        const size_t slot = detail::ModuleSlot<T>();
        if (slot < m_found.size() && m_found[slot]) return static_cast<T*>(m_found[slot]);
        for (auto& m : m_modules)
            if (T* t = dynamic_cast<T*>(m.get())) {
                if (slot >= m_found.size()) m_found.resize(slot + 1, nullptr);
                m_found[slot] = t;
                return t;
            }
        return nullptr;
    }

    // Adds work to a phase; returns an id for RemoveSystem.
    int AddSystem(Phase phase, int order, std::string name, std::function<void()> run);
    void RemoveSystem(int id);

    // One whole frame, paced to the target frame rate.
    void Frame();
    void RunFrames(int count);
    void RunFor(double gameSeconds);

    // Going to the background and back: components and listeners are told, and time stands
    // still while paused.
    void SetPaused(bool paused);
    bool paused() const { return m_paused; }
    void SetFocused(bool focused);
    // An orderly quit: components and listeners are told once; the run loop then ends.
    void Quit();
    bool quitting() const { return m_quitting; }

    const FrameStats& lastFrame() const { return m_stats; }

    Signal<bool> applicationPaused;
    Signal<bool> applicationFocused;
    Signal<> applicationQuit;

private:
    struct System {
        int id;
        int order;
        std::string name;
        std::function<void()> run;
    };
    void RunPhase(Phase phase);

    Clock& m_clock;
    std::unique_ptr<World> m_world;
    std::unique_ptr<SceneManager> m_scenes;
    std::unique_ptr<Assets> m_assets;
    std::vector<std::unique_ptr<EngineModule>> m_modules;
    std::vector<void*> m_found;  // by module slot: the module FindModule found, or null
    std::vector<System> m_systems[static_cast<int>(Phase::Count)];
    int m_nextSystem = 1;
    double m_lastFrameStart = -1;
    double m_fixedAccumulator = 0;
    bool m_paused = false;
    bool m_quitting = false;
    bool m_headless = true;
    FrameStats m_stats;
};

}  // namespace engine

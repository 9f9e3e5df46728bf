/*
 * Owns the world, scenes and assets of the one running engine and drives them frame by frame.
 * Frame turns clock time into the shared TimeState, then alternates the world's passes with the
 * systems registered for each phase, so both read the same deltas. Pausing zeroes the delta but
 * the passes still run, and quitting only sets a flag that the run loops test between frames.
 */
#include "engine/scene/frame_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/core/clock_port.h"

namespace engine {

namespace {
Engine* s_engine = nullptr;

double Wall() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Atomic because ModuleSlot statics of different types may be initialised on different threads.
size_t detail::NextModuleSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Engine::Engine(Clock& clock) : m_clock(clock) {
    if (s_engine) throw std::logic_error("only one engine runs at a time");
    s_engine = this;
    // The clock and a fresh TimeState are in place before the world, scenes and assets are made.
    SetActiveClock(&m_clock);
    Time::State() = TimeState{};
    m_world = std::make_unique<World>();
    m_scenes = std::make_unique<SceneManager>(*m_world);
    m_assets = std::make_unique<Assets>();
}

Engine::~Engine() {
    while (!m_modules.empty()) {  // newest first
        // Cleared before each pop so that a lookup made while a module is ending can't return a
        // remembered pointer to one already gone. Such a lookup may refill the list, hence the
        // last clear after the loop.
        m_found.clear();
        m_modules.pop_back();
    }
    m_found.clear();
    m_scenes.reset();
    m_world.reset();
    m_assets.reset();
    SetActiveClock(nullptr);
    s_engine = nullptr;
}

Engine& Engine::Current() {
    if (!s_engine) throw std::logic_error("no engine is running");
    return *s_engine;
}

bool Engine::HasCurrent() { return s_engine != nullptr; }

int Engine::AddSystem(Phase phase, int order, std::string name, std::function<void()> run) {
    auto& list = m_systems[static_cast<int>(phase)];
    const int id = m_nextSystem++;
    System s{id, order, std::move(name), std::move(run)};
    // upper_bound puts a new system after those of equal order, so equals run in the order they
    // were added.
    auto at = std::upper_bound(list.begin(), list.end(), order,
                               [](int o, const System& x) { return o < x.order; });
    list.insert(at, std::move(s));
    return id;
}

void Engine::RemoveSystem(int id) {
    for (auto& list : m_systems) std::erase_if(list, [id](const System& s) { return s.id == id; });
}

void Engine::RunPhase(Phase phase) {
    // Copy: a system may add or remove systems.
    const auto systems = m_systems[static_cast<int>(phase)];
    // A system added during this pass first runs the next time the phase does, and one removed
    // still runs now. A std::exception ends only the system that threw it.
    for (const System& s : systems) {
        try {
            s.run();
        } catch (const std::exception& e) {
            log::Error("system {}: {}", s.name, e.what());
        }
    }
}

void Engine::Frame() {
    TimeState& t = Time::State();
    const double now = m_clock.Now();
    // The first frame has no predecessor (-1), so its delta is 0.
    double real = m_lastFrameStart < 0 ? 0.0 : now - m_lastFrameStart;
    // Stamped while paused too, so the first frame after resuming doesn't count the whole pause.
    m_lastFrameStart = now;
    real = std::min<double>(real, t.maximumDeltaTime);
    if (m_paused) real = 0;
    const double wallStart = Wall();

    t.unscaledDeltaTime = static_cast<float>(real);
    t.deltaTime = static_cast<float>(real * t.timeScale);
    t.unscaledTime += real;
    t.time += t.deltaTime;
    ++t.frameCount;

    RunPhase(Phase::Input);
    m_scenes->Process();
    m_assets->Process();
    m_world->RunStarts();

    // Fixed steps catch up with scaled time, a frame's delta being capped already.
    m_fixedAccumulator += t.deltaTime;
    m_stats.fixedSteps = 0;
    // With a step of 0.02, a delta of 0.05 runs two steps and carries 0.01 into the next frame.
    // The small tolerance keeps rounding error from delaying a step that is due.
    while (m_fixedAccumulator >= t.fixedDeltaTime - 1e-9) {
        m_fixedAccumulator -= t.fixedDeltaTime;
        t.inFixedStep = true;
        t.fixedTime += t.fixedDeltaTime;
        m_world->RunFixedUpdate();
        RunPhase(Phase::Fixed);
        t.inFixedStep = false;
        ++m_stats.fixedSteps;
        // What one step creates gets its Start before the next step.
        m_world->RunStarts();
    }

    m_world->RunStarts();
    m_world->RunUpdate();
    RunPhase(Phase::Update);
    m_world->RunStarts();
    m_world->RunLateUpdate();
    RunPhase(Phase::Late);

    const double drawStart = Wall();
    RunPhase(Phase::Draw);
    const double drawEnd = Wall();
    RunPhase(Phase::EndOfFrame);
    m_world->EndFrame(t.deltaTime);
    const double wallEnd = Wall();
    m_stats.drawSeconds = drawEnd - drawStart;
    m_stats.simSeconds = (wallEnd - wallStart) - m_stats.drawSeconds;

    // Pace to the target rate: sleep, don't spin. A virtual clock simply jumps.
    const int fps = t.targetFrameRate > 0 ? t.targetFrameRate : (m_headless ? 60 : 0);
    // Counted from the frame's start, so work shortens the sleep: at 50 fps, 5 ms of work leaves
    // 15 ms.
    if (fps > 0) m_clock.SleepUntil(now + 1.0 / fps);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count && !m_quitting; ++i) Frame();
}

void Engine::RunFor(double gameSeconds) {
    // Scaled time is tested before each frame, so the run may pass the end by part of a frame.
    const double end = Time::State().time + gameSeconds;
    while (Time::State().time < end && !m_quitting) Frame();
}

void Engine::SetPaused(bool paused) {
    if (paused == m_paused) return;
    // Set before anyone is told, so callbacks already read the new state from paused().
    m_paused = paused;
    m_world->BroadcastPause(paused);
    try {
        applicationPaused.Raise(paused);
    } catch (const std::exception& e) {
        log::Error("pause listener: {}", e.what());
    }
}

void Engine::SetFocused(bool focused) {
    m_world->BroadcastFocus(focused);
    try {
        applicationFocused.Raise(focused);
    } catch (const std::exception& e) {
        log::Error("focus listener: {}", e.what());
    }
}

void Engine::Quit() {
    if (m_quitting) return;
    // Set first, so a callback that calls Quit again returns at once.
    m_quitting = true;
    m_world->BroadcastQuit();
    try {
        applicationQuit.Raise();
    } catch (const std::exception& e) {
        log::Error("quit listener: {}", e.what());
    }
}

}  // namespace engine

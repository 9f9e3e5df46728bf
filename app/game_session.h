// One run of the game: the engine with its ports, the catalogue, and the start-up scene, from
// the first frame to an orderly quit. The game and the playtest program both start here.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "app/launch_options.h"
#include "engine/device/settings.h"
#include "engine/device/window.h"
#include "engine/scene/frame_loop.h"

namespace app {

class GameSession {
public:
    // Sets up the engine and loads the start-up scene. Throws StartError with one line for the
    // player on a bad surrounding (unwritable data folder, bad settings).
    explicit GameSession(const LaunchOptions& options);
    ~GameSession();

    engine::Engine& engine() { return *m_engine; }
    engine::VirtualClock* virtualClock() { return m_virtual.get(); }

    // Runs frames until the game quits or `stop` is set (from a signal handler).
    void Run(const std::atomic<bool>& stop);

    uint64_t seed() const { return m_seed; }
    const engine::Settings& settings() const { return *m_settings; }

    engine::Window* window() { return m_window.get(); }

private:
    std::unique_ptr<engine::Settings> m_settings;
    std::unique_ptr<engine::Window> m_window;
    std::unique_ptr<engine::Clock> m_clock;
    std::unique_ptr<engine::VirtualClock> m_virtual;
    std::unique_ptr<engine::Engine> m_engine;
    uint64_t m_seed = 0;
};

class StartError : public std::runtime_error {
public:
    StartError(std::string line, int status)
        : std::runtime_error(std::move(line)), m_status(status) {}
    int status() const { return m_status; }

private:
    int m_status;
};

}  // namespace app

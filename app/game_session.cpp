/*
 * Sets up one run of the game, drives its frames and takes it down again. The constructor's order
 * matters: the data folder leads to the settings, the clock to the engine, and the device to the
 * window, catalogue and services, so that each step finds what it reads. Failures in the folder,
 * settings or window become a StartError, which carries an exit status. Run then turns frames
 * until the engine quits, and the destructor unwinds in reverse.
 */
#include "app/game_session.h"

#include <random>

#include "app/game_settings.h"
#include "app/outside_services.h"
#include "content/catalogue.h"
#include "engine/async/scheduler.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/device/settings.h"
#include "engine/device/window.h"
#include "framework/device/app_store.h"
#include "framework/pool/pool_prefab_shared.h"

namespace app {

// Each number must fill its side of the first 'x': in "1280x720" stoi uses 4 characters, the
// position of the 'x', then all 3 of "720". So "1280px720" and "1280x720x" give none, as does a
// side outside 64 to 16384.
std::optional<engine::IVec2> ParseSize(const std::string& text) {
    const auto x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    try {
        size_t used = 0;
        const int w = std::stoi(text.substr(0, x), &used);
        if (used != x) return std::nullopt;
        const std::string rest = text.substr(x + 1);
        const int h = std::stoi(rest, &used);
        if (used != rest.size() || w < 64 || h < 64 || w > 16384 || h > 16384) return std::nullopt;
        return engine::IVec2{w, h};
    } catch (const std::exception&) {
        // stoi throws on an empty side, as in "x720", and on a number too big for int; both count
        // as no size.
        return std::nullopt;
    }
}

namespace {

engine::DataFolder PrepareDataFolder(const LaunchOptions& options) {
    auto folder = options.dataDir
                      ? engine::Result<engine::DataFolder>(engine::DataFolder(*options.dataDir))
                      : engine::DataFolder::Default();
    if (!folder) throw StartError(folder.error(), 2);
    // Prepared before the settings are read, because the default settings file lies in this
    // folder.
    if (auto ready = folder->Prepare(); !ready) throw StartError(ready.error(), 2);
    return std::move(folder).value();
}

engine::Settings LoadSettings(const LaunchOptions& options, const engine::DataFolder& folder) {
    const auto& schema = TheGameSettings().schema;
    // A file named on the command line must exist, while the one in the data folder may be missing
    // and then gives the defaults.
    auto settings = options.settingsFile
                        ? engine::Settings::Load(schema, *options.settingsFile,
                                                 engine::Settings::IfMissing::Fail)
                        : engine::Settings::Load(schema, folder.File(engine::Settings::kFileName),
                                                 engine::Settings::IfMissing::UseDefaults);
    if (!settings) throw StartError(settings.error(), 2);
    return std::move(settings).value();
}

}  // namespace

GameSession::GameSession(const LaunchOptions& options) {
    engine::DataFolder folder = PrepareDataFolder(options);
    m_settings = std::make_unique<engine::Settings>(LoadSettings(options, folder));
    DIderazodu::AppStore::AppStore::SetHost((*m_settings)[TheGameSettings().storeHost]);
    // Two draws of 32 bits fill the 64-bit seed. It is kept so that seed() can report it and a
    // later run can be given the same one.
    m_seed = options.seed ? *options.seed
                          : (uint64_t{std::random_device{}()} << 32 | std::random_device{}());
    engine::Random::SetSeed(m_seed);

    // Exactly one of the two clocks is made. A headless run gets the virtual one even when not
    // asked, so virtualClock() is null only in a windowed run on real time.
    if (options.virtualClock || !options.window) {
        m_virtual = std::make_unique<engine::VirtualClock>();
    } else {
        m_clock = std::make_unique<engine::RealClock>();
    }
    engine::Clock& clock = m_virtual ? static_cast<engine::Clock&>(*m_virtual) : *m_clock;
    m_engine = std::make_unique<engine::Engine>(clock);
    m_engine->SetHeadless(!options.window);
    m_engine->Module<engine::Scheduler>();
    engine::DevicePorts ports = engine::DesktopDevicePorts();
    // With no server named nothing leaves the machine, and the network counts as reachable.
    const GameSettings& keys = TheGameSettings();
    if ((*m_settings)[keys.logServer].empty() && (*m_settings)[keys.sessionServer].empty())
        ports.reachability = std::make_unique<engine::FixedReachability>(true);
    m_engine->AddModule(
        std::make_unique<engine::Device>(*m_engine, std::move(folder), std::move(ports)));
    if (options.window) {
        engine::WindowOptions w;
        w.size = options.size;
        w.fullscreen = options.fullscreen;
        w.offscreen = options.offscreen;
        // Waiting for the display would hold a virtual-clock run to the screen's refresh rate.
        w.vsync = !options.virtualClock;
        std::string error;
        m_window = engine::Window::Open(w, error);
        if (!m_window) throw StartError(error, 1);
        m_window->Attach(*m_engine);
        // Sound is a port like the window: a headless or offscreen run has none and is silent.
        if (!options.offscreen) m_engine->Module<engine::Audio>().OpenDevice();
    }

    // The catalogue comes before the services, which build their remote values from its scenes,
    // and before scene 0 is loaded.
    content::RegisterCatalogue(*m_engine);
    auto& services = m_engine->AddModule(std::make_unique<OutsideServices>(*m_engine, *m_settings));
    // The shared object pools start empty, before the first scene.
    m_engine->scenes().AddBeforeFirstLoad([] { DIderazodu::Pool::PoolPrefabShared::Init(); });
    m_engine->scenes().LoadSceneNow(0);
    services.Start();
}

// The window lets go of the engine while both still exist, then the engine goes before the window.
// Quit is skipped when Run has already ended that way.
GameSession::~GameSession() {
    if (m_engine && !m_engine->quitting()) m_engine->Quit();
    if (m_window) m_window->Detach();
    m_engine.reset();
    m_window.reset();
}

void GameSession::Run(const std::atomic<bool>& stop) {
    while (!m_engine->quitting()) {
        // The flag is read between frames, so a signal never cuts a frame short.
        if (stop.load()) {
            m_engine->Quit();
            break;
        }
        m_engine->Frame();
    }
}

}  // namespace app

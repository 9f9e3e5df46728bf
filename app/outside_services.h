// The game's outside services: the local ones that are the default (an event file, analytics
// with built-in remote values overlaid by the settings, attribution, the house ads and their
// card), the services' configuration made from the shipped values and the settings, and the
// services' start. Once started, the servers that the settings name are the only ones reached.
#pragma once

#include <map>
#include <string>

#include "engine/device/settings.h"
#include "engine/scene/frame_loop.h"
#include "engine/services/event_log.h"
#include "engine/services/local_analytics.h"
#include "engine/services/local_attribution.h"
#include "sdk/tavrin_config.h"

namespace app {

class OutsideServices final : public engine::EngineModule {
public:
    // Needs the engine's Device, and its catalogue for the built-in remote values.
    OutsideServices(engine::Engine& engine, const engine::Settings& settings);
    ~OutsideServices() override;

    // Starts every service once. One that fails to start is logged, and the game goes on
    // without it.
    void Start();

    // The configuration as shipped, with what the settings change.
    static Tavrin::TavrinConfig Configuration(const engine::Settings& settings);
    // The remote values the game ships with: every mini-game of the catalogue active.
    static std::map<std::string, std::string> BuiltInRemoteValues(
        const engine::SceneManager& scenes);

    engine::LocalAnalytics& analytics() { return m_analytics; }

private:
    engine::Engine& m_engine;
    engine::EventLog m_events;
    engine::LocalAnalytics m_analytics;
    engine::LocalAttribution m_attribution;
};

}  // namespace app

// The device as one engine module: the machine's ports, the data folder and the preference store,
// which is written when the game goes to the background and when it quits.
#pragma once

#include <memory>

#include "engine/device/data_folder.h"
#include "engine/device/device_ports.h"
#include "engine/device/preference_store.h"
#include "engine/scene/frame_loop.h"

namespace engine {

class Device final : public EngineModule {
public:
    // A port left empty gets a stand-in that does nothing: no vibration, no accelerometer, no
    // browser, and a network that counts as reachable.
    Device(Engine& engine, DataFolder folder, DevicePorts ports);
    ~Device() override;

    // The running engine's device; throws when none was handed to it.
    static Device& Current();

    const DataFolder& dataFolder() const { return m_folder; }
    PreferenceStore& preferences() { return m_preferences; }
    DevicePorts& ports() { return m_ports; }
    Reachability& reachability() { return *m_ports.reachability; }
    UrlOpener& urlOpener() { return *m_ports.urlOpener; }
    Vibrator& vibrator() { return *m_ports.vibrator; }
    Accelerometer& accelerometer() { return *m_ports.accelerometer; }

    // Writes the preferences now; a failure is logged as a warning.
    void SavePreferences();

private:
    Engine& m_engine;
    DataFolder m_folder;
    DevicePorts m_ports;
    PreferenceStore m_preferences;
    ConnectionId m_paused = 0, m_quit = 0;
};

}  // namespace engine

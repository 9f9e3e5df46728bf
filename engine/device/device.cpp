/*
 * Fills any empty service port, opens the preference store inside the data folder, and connects
 * the engine's pause and quit signals to SavePreferences. Both callbacks capture this, so the
 * destructor disconnects them before the members go away. A failed save is only logged, so neither
 * signal is interrupted by it.
 */
#include "engine/device/device.h"

#include "engine/core/log.h"

#include "engine/device/accelerometer.h"
#include "engine/device/reachability.h"
#include "engine/device/url_opener.h"
#include "engine/device/vibrator.h"

namespace engine {

// The store's path comes from m_folder because the folder parameter has already been moved from;
// this needs m_folder declared before m_preferences.
Device::Device(Engine& engine, DataFolder folder, DevicePorts ports)
    : m_engine(engine),
      m_folder(std::move(folder)),
      m_ports(std::move(ports)),
      m_preferences(m_folder.File(PreferenceStore::kFileName)) {
    // The accessors dereference these pointers unchecked, so none may stay null.
    if (!m_ports.reachability) m_ports.reachability = std::make_unique<FixedReachability>(true);
    if (!m_ports.urlOpener) m_ports.urlOpener = std::make_unique<NoUrlOpener>();
    if (!m_ports.accelerometer) m_ports.accelerometer = std::make_unique<NoAccelerometer>();
    if (!m_ports.vibrator) m_ports.vibrator = std::make_unique<NoVibrator>();
    m_paused = engine.applicationPaused.Connect([this](bool paused) {
        if (paused) SavePreferences();
    });
    m_quit = engine.applicationQuit.Connect([this] { SavePreferences(); });
}

Device::~Device() {
    m_engine.applicationPaused.Disconnect(m_paused);
    m_engine.applicationQuit.Disconnect(m_quit);
}

Device& Device::Current() {
    Device* d = Engine::Current().FindModule<Device>();
    if (!d) throw std::logic_error("the engine was given no device");
    return *d;
}

void Device::SavePreferences() {
    if (auto saved = m_preferences.Save(); !saved)
        log::Warning("preferences not saved: {}", saved.failure().message);
}

}  // namespace engine

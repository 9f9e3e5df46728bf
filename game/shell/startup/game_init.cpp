/*
 * Builds the start-up object and links three saved settings to the sound volumes and the vibration
 * switch. Start applies the saved values and then subscribes the handlers; OnDestroy takes them
 * off again. The handlers are free functions that write static state, so the subscriptions hold no
 * pointer to the component.
 */
#include "game/shell/startup/game_init.h"

#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/scene/frame_loop.h"
#include "framework/audio/audio_manager.h"
#include "framework/device/vibration.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_settings.h"
#include "game/shell/startup/time_manager.h"

namespace Game {

namespace {

using DIderazodu::AudioManager;
using DIderazodu::Vibration::Vibration;

void OnMusic(float v) { AudioManager::volumeMusic.SetValue(v); }
void OnSound(float v) { AudioManager::volumeSound.SetValue(v); }
void OnVibration(bool on) { Vibration::Enabled = on; }

}  // namespace

void GameInit::StartupInit() {
    // A second call leaves the existing instance and its subscriptions alone.
    if (HasInstance()) return;
    if (const engine::Template* t = FactoryPrefab::gameInit())
        engine::Instantiate(*t);
    else
        Instantiate();  // no template: the bare component does the same work
}

void GameInit::Start() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    // The settings live on the device; without one the volumes keep their defaults.
    if (!engine::Engine::Current().FindModule<engine::Device>()) return;
    // The saved values are applied directly first; the subscriptions below carry the later
    // changes.
    OnMusic(DataSettings::musicVolume().value());
    OnSound(DataSettings::soundVolume().value());
    OnVibration(DataSettings::vibration().value());
    using DIderazodu::Delegate;
    DataSettings::musicVolume().eventValueChanged.Add(Delegate<float>::Static<&OnMusic>());
    DataSettings::soundVolume().eventValueChanged.Add(Delegate<float>::Static<&OnSound>());
    DataSettings::vibration().eventValueChanged.Add(Delegate<bool>::Static<&OnVibration>());
}

void GameInit::OnDestroy() {
    using DIderazodu::Delegate;
    // The settings are reached only while they are loaded and an engine still exists, since this
    // can run during teardown.
    if (DataSettings::isLoaded() && engine::Engine::HasCurrent()) {
        DataSettings::musicVolume().eventValueChanged.Remove(Delegate<float>::Static<&OnMusic>());
        DataSettings::soundVolume().eventValueChanged.Remove(Delegate<float>::Static<&OnSound>());
        DataSettings::vibration().eventValueChanged.Remove(Delegate<bool>::Static<&OnVibration>());
    }
    // This override hides the base's OnDestroy, so the base's own teardown happens only through
    // this call.
    MonoSingleton<GameInit>::OnDestroy();
}

void RegisterLoadHooks(engine::SceneManager& scenes) {
    scenes.AddAfterFirstLoad([] {
        GameInit::StartupInit();
        TimeManager::InitOnStartup();
    });
}

}  // namespace Game

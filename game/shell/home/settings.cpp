/*
 * Runs the settings panel and its on/off toggles. The panel fits itself to the scene at start. A
 * toggle keeps no on/off state of its own: it reads DataSettings whenever it is drawn or tapped.
 */
#include "game/shell/home/settings.h"

#include "engine/scene/world.h"
#include "framework/loader/scene_loader_helper.h"
#include "game/shell/data/data_settings.h"
#include "game/shell/game_constants.h"

namespace Game {

void Settings::Start() {
    const bool home = world().activeScene().buildIndex() == GameConstants::sceneHome;
    if (_objHome) _objHome->SetActive(!home);
    // Only the height depends on the scene; the current width is read back and kept.
    if (_panel) _panel->SetSize({_panel->size().x, home ? kHomeHeight : kSceneHeight});
    if (_objHome)
        if (auto* button = _objHome->GetComponentInChildren<engine::Button>())
            button->onClick.Connect(this, [this] { BtnHome_OnClick(); });
}

void Settings::BtnHome_OnClick() { DIderazodu::SceneLoaderHelper::Load(GameConstants::sceneHome); }

bool SettingsToggle::isOn() const {
    switch (_type) {
        // Any volume above 0 counts as on. A stored 0.4 shows as on, a tap makes it 0, and the
        // next tap makes it 1, not 0.4.
        case Type::Music: return DataSettings::musicVolume().value() > 0;
        case Type::Sound: return DataSettings::soundVolume().value() > 0;
        case Type::Vibration: return DataSettings::vibration().value();
    }
    return false;
}

void SettingsToggle::SetIsOn(bool on) {
    switch (_type) {
        case Type::Music: DataSettings::musicVolume().SetValue(on ? 1.0f : 0.0f); break;
        case Type::Sound: DataSettings::soundVolume().SetValue(on ? 1.0f : 0.0f); break;
        case Type::Vibration: DataSettings::vibration().SetValue(on); break;
    }
}

void SettingsToggle::UpdateUI() {
    const bool on = isOn();
    if (_objOn) _objOn->SetActive(on);
    if (_objOff) _objOff->SetActive(!on);
}

void SettingsToggle::OnCreate() {
    UIButtonBase::OnCreate();
    UpdateUI();
}

void SettingsToggle::Button_OnClick() {
    SetIsOn(!isOn());
    // This must follow SetIsOn, because it reads the stored value again to choose the object to
    // show.
    UpdateUI();
}

}  // namespace Game

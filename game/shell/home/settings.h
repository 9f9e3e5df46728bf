// The settings panel that every scene shares: music, sound and vibration toggles, and outside the
// home scene a home button. The panel is taller where that button shows.
#pragma once

#include "engine/ui/rect_transform.h"
#include "framework/ui/ui_button_base.h"

namespace Game {

class Settings final : public DIderazodu::MonoCached {
public:
    static constexpr float kHomeHeight = 385;   // canvas units, with no home button
    static constexpr float kSceneHeight = 495;  // canvas units, with the home button

    engine::Ref<engine::RectTransform> _panel;
    engine::Ref<engine::GameObject> _objHome;

    void Start() override;
    void BtnHome_OnClick();
};

class SettingsToggle final : public DIderazodu::UIButtonBase {
public:
    enum class Type : int32_t { Music = 0, Sound = 1, Vibration = 2 };

    engine::Ref<engine::GameObject> _objOn;
    engine::Ref<engine::GameObject> _objOff;
    Type _type = Type::Music;

    bool isOn() const;
    void SetIsOn(bool on);
    void UpdateUI();

    void OnCreate() override;
    void Button_OnClick() override;
};

}  // namespace Game

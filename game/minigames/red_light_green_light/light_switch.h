// LightSwitch: the HUD's light panel. It reads "Green Light" or "Red Light", drains a bar over each
// green phase, and shows its warning for the last fifth of the phase and through the red.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"
#include "game/minigames/red_light_green_light/red_light_green_light_events.h"

namespace Game {

class LightSwitch final : public DIderazodu::MonoCached {
public:
    static constexpr float kAlertFill = 0.2f;  // the bar's share left when the warning shows

    engine::Ref<engine::Text> lightText;
    engine::Ref<engine::UiImage> color;  // optional: the green phase's draining bar
    engine::Ref<engine::Text> _alert;

    void GreenSwitch(Event_RedLightGreenLight_GreenLight* e);
    void RedSwitch(Event_RedLightGreenLight_RedLight* e);

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Tween m_drain;
};

}  // namespace Game

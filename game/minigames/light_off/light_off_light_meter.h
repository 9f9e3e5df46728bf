// LightOff_LightMeter: the HUD's light meter. Through play it says whether the lights are out or
// on and drains a bar until they switch, so that a player can plan the next few seconds.
#pragma once

#include <string>

#include "engine/core/maths.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"

namespace Game {

class LightOff_Gameplay;

class LightOff_LightMeter final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _panel;  // shown while the blackouts run
    engine::Ref<engine::Text> _label;
    engine::Ref<engine::UiImage> _bar;  // filled: the time left of this phase
    std::string _darkText = "LIGHTS OUT";
    std::string _litText = "LIGHTS ON";
    engine::Color _darkColor{1}, _litColor{1};  // the bar's

    void Update() override;

private:
    engine::Ref<LightOff_Gameplay> m_gameplay;
};

}  // namespace Game

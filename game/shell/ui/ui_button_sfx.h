// UIButtonSfx: the click of a button, played as the finger presses, whether or not the button
// then fires. Its own sound when one is set, else the game's shared click.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_listeners.h"
#include "framework/audio/audio_config.h"

namespace Game {

class UIButtonSfx final : public engine::Component, public engine::PointerDownListener {
public:
    engine::Ref<DIderazodu::AudioConfig> _sfxOverride;

    void OnPointerDown(engine::PointerEventData& e) override;
};

}  // namespace Game

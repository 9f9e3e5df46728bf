/*
 * On each press it plays the override sound or else the shared click, and stays silent when there
 * is neither.
 */
#include "game/shell/ui/ui_button_sfx.h"

#include "framework/audio/audio_manager.h"
#include "game/shell/config/factory_audio.h"

namespace Game {

void UIButtonSfx::OnPointerDown(engine::PointerEventData&) {
    const DIderazodu::AudioConfig* sound =
        _sfxOverride ? _sfxOverride.Get() : FactoryAudio::sfxUIButtonClick();
    if (sound) DIderazodu::AudioManager::Play(*sound, false);
}

}  // namespace Game

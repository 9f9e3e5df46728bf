/*
 * Polls the round each frame and mirrors it on the HUD: the panel follows the blackouts, the label
 * and bar colour follow the phase, and the fill follows the phase's time left.
 */
#include "game/minigames/light_off/light_off_light_meter.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "game/minigames/light_off/light_off_gameplay.h"

namespace Game {

void LightOff_LightMeter::Update() {
    if (!m_gameplay) {
        auto found = world().FindObjectsOfType<LightOff_Gameplay>();
        if (found.empty()) return;
        m_gameplay = found.front();
    }
    const LightOff_Gameplay& round = *m_gameplay;
    const bool running = round.blackoutsRunning();
    if (_panel && _panel->activeSelf() != running) _panel->SetActive(running);
    if (!running) return;
    const bool dark = round.isDark();
    if (_label) _label->SetText(dark ? _darkText : _litText);
    if (_bar) {
        const float length = round.phaseLength();
        // A phase of 8 seconds with 2 left fills 0.25. A zero length gives an empty bar instead of
        // a division by zero.
        _bar->_fillAmount = length > 0 ? std::clamp(round.phaseTimeLeft() / length, 0.0f, 1.0f) : 0;
        _bar->_color = dark ? _darkColor : _litColor;
    }
}

}  // namespace Game

/*
 * Keeps the meter, its advice and the tap query in step with play. The pull button's handler
 * stores the current frame number and the tap query compares it with the frame being run, so a
 * press expires by itself and nothing has to clear it.
 */
#include "game/minigames/tug_of_war/tug_of_war_gui.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/device/vibration.h"

namespace Game {

bool TugOfWar_GUI::tappedThisFrame() const {
    return engine::Input::Current().pressedThisFrame() || m_keyFrame == engine::Time::frameCount();
}

void TugOfWar_GUI::Start() {
    if (_progress) _progress->SetFillAmount(kStartFill);
    if (_tapHook) _tapHook->SetActive(false);
    if (_meter) _meter->SetActive(false);
    if (_pullButton)
        _pullButton->onPress.Connect(this, [this] { m_keyFrame = engine::Time::frameCount(); });
}

void TugOfWar_GUI::ShowFallen(int fallen, int of) {
    if (_fallen) _fallen->SetText(fmt::format("{} / {}", fallen, of));
}

void TugOfWar_GUI::SetDefauColor() {
    if (!_red) return;
    _red = false;
    if (_progress) _progress->_color = _greenColor;
}

void TugOfWar_GUI::SetRedColor() {
    if (_red) return;
    _red = true;
    if (_progress) _progress->_color = _redColor;
    DIderazodu::Vibration::Vibration::Vibrate(DIderazodu::Vibration::VibrationType::ImpactMedium);
}

void TugOfWar_GUI::ShowAdvice(float fill, float low, float high) {
    // With a band of 0.35 to 0.65, a fill of 0.7 gives 1, 0.2 gives -1 and 0.65 itself gives 0.
    // The stored advice starts at 2, which matches none of these, so the first call sets the text.
    const int advice = fill > high ? 1 : fill < low ? -1 : 0;
    if (!_meterLabel || advice == m_advice) return;
    m_advice = advice;
    _meterLabel->SetText(advice > 0 ? "Too fast! Wait..." : advice < 0 ? "Tap!" : "Pulling!");
}

}  // namespace Game

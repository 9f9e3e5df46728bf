// TugOfWar_GUI: the tug of war's HUD: the pattern's lines and booster button, the pull meter
// (a bar that is green while its fill is inside the band and red outside it), the timing strip
// and the pull button that the Space key also works. A tap is any finger going down, or the key.
#pragma once

#include <cstdint>

#include "engine/core/maths.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

class TugOfWar_GUI final : public MiniGameGUI {
public:
    static constexpr float kStartFill = 0.5f;  // the meter's fill when the view starts

    engine::Ref<engine::UiImage> _progress;    // the pull meter's fill
    engine::Ref<engine::GameObject> _meter;    // the meter's panel, shown when pulling begins
    engine::Ref<engine::GameObject> _tapHook;  // the timing strip (TugOfWar_TapHook)
    engine::Ref<engine::Text> _meterLabel;     // says which way the fill is off
    engine::Ref<engine::Button> _pullButton;   // a tap by key for those without a touch screen
    engine::Ref<engine::Text> _fallen;         // how many opponents are down
    engine::Color _greenColor{0, 1, 0, 1};     // the fill inside the band
    engine::Color _redColor{1, 0, 0, 1};       // ... and outside it
    bool _red = false;                         // the meter shows red

    engine::UiImage* progress() const { return _progress.Get(); }
    engine::GameObject* tapHook() const { return _tapHook.Get(); }
    engine::GameObject* meter() const { return _meter.Get(); }
    float fill() const { return _progress ? _progress->_fillAmount : kStartFill; }

    // A finger went down anywhere this frame, or the pull button's key.
    bool tappedThisFrame() const;

    // The meter turns green if it was red.
    void SetDefauColor();
    // The meter turns red if it was not, with one medium vibration.
    void SetRedColor();
    // The meter's word: what to do to bring the fill back into the band (or keep it there).
    void ShowAdvice(float fill, float low, float high);
    void ShowFallen(int fallen, int of);

    void Start() override;

private:
    uint64_t m_keyFrame = ~uint64_t{0};  // the frame in which the pull button went down
    int m_advice = 2;                    // the word shown: -1 tap, 0 pulling, 1 too fast
};

}  // namespace Game

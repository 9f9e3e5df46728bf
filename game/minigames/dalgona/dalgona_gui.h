// Dalgona_GUI: the candy game's HUD: the pattern's lines (no booster button), a full-screen
// image that fades the hall out and the table in, and a fixed hint shown at the table.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/minigames/pattern/mini_game_gui.h"

namespace Game {

class Dalgona_GUI final : public MiniGameGUI {
public:
    static constexpr float kFadeIn = 0.5f;  // seconds to black
    static constexpr float kHold = 2;       // seconds from the start until it clears
    static constexpr float kFadeOut = 1;    // seconds to clear

    engine::Ref<engine::UiImage> _fade;
    engine::Ref<engine::GameObject> _tableHint;  // how to play the candy, shown once it is served

    // Dark from 0.5 s to 2 s after the call, clear and hidden again at 3 s.
    void Fade();
    void OnDestroy() override;

private:
    engine::Tween m_in, m_out;
};

}  // namespace Game

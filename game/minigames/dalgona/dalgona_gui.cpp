/*
 * Runs the fade as two tweens on one image's alpha, up and then down after a delay, whose
 * callbacks check the image reference in case it is gone.
 */
#include "game/minigames/dalgona/dalgona_gui.h"

#include "engine/tween/tweens.h"

namespace Game {

namespace {
void SetAlpha(engine::UiImage& image, float a) {
    engine::Color c = image._color;
    c.a = a;
    image._color = c;
}
}  // namespace

void Dalgona_GUI::Fade() {
    if (!_fade) return;
    engine::Ref<engine::UiImage> fade = _fade;
    // Tweens left from an earlier call would write the same alpha as the new pair.
    m_in.Kill();
    m_out.Kill();
    fade->gameObject().SetActive(true);
    SetAlpha(*fade, 0);
    auto get = [fade] { return fade ? fade->_color.a : 0.0f; };
    auto set = [fade](float a) {
        if (fade) SetAlpha(*fade, a);
    };
    m_in = engine::Tweens::To(get, set, 1.0f, kFadeIn).SetTarget(*this);
    m_out = engine::Tweens::To(get, set, 0.0f, kFadeOut)
                .SetDelay(kHold)
                .SetTarget(*this)
                .OnComplete([fade] {
                    if (fade) fade->gameObject().SetActive(false);
                });
}

void Dalgona_GUI::OnDestroy() {
    m_in.Kill();
    m_out.Kill();
}

}  // namespace Game

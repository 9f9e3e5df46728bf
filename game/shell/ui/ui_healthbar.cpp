/*
 * Drives an image's fill from hit points; InitHealthBar has to set the maximum that
 * UpdateHealthBar divides by.
 */
#include "game/shell/ui/ui_healthbar.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace Game {

void UIHealthbar::InitHealthBar(int full) {
    m_tween.Kill();
    if (fill) fill->_fillAmount = 1;
    fullHp = curHp = static_cast<float>(full);
}

void UIHealthbar::UpdateHealthBar(int hp) {
    if (!fill) return;
    // With fullHp 50, 20 points give 0.4, while 60 and -5 are clamped to 1 and 0.
    const float target = fullHp > 0 ? std::clamp(static_cast<float>(hp) / fullHp, 0.0f, 1.0f) : 0;
    m_tween.Kill();
    engine::UiImage* image = fill.Get();
    m_tween = engine::Tweens::To([image] { return image->_fillAmount; },
                                 [image](float v) { image->_fillAmount = v; }, target, 0.1f)
                  .SetTarget(*image)
                  .SetOwner(*this);
}

}  // namespace Game

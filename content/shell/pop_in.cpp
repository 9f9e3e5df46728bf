/*
 * Restarts the scale tween from _from on every enable; disabling kills it and restores full scale,
 * so a panel hidden midway is not left small.
 */
#include "content/shell/pop_in.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace content::ui {

void PopIn::OnEnable() {
    m_tween.Kill();
    transform().SetLocalScale(engine::Vec3(_from));
    m_tween = engine::Tweens::Scale(transform(), 1, _seconds)
                  .SetEase(engine::Ease::OutBack)
                  .SetUnscaled()
                  .SetTarget(*this);
}

void PopIn::OnDisable() {
    m_tween.Kill();
    transform().SetLocalScale(engine::Vec3(1));
}

}  // namespace content::ui

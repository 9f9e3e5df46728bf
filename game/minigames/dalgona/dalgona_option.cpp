/*
 * Spins the reel by tweening a stored offset and deriving the rotation from it, so a new call
 * carries on from where the last one stopped.
 */
#include "game/minigames/dalgona/dalgona_option.h"

#include "engine/tween/tweens.h"

namespace Game {

void Dalgona_Option::SetOption(int k) {
    shape = k;
    m_scroll.Kill();
    engine::Ref<Dalgona_Option> self(this);
    m_scroll = engine::Tweens::To([self] { return self ? self->m_offset : 0.0f; },
                                  [self](float y) {
                                      if (self) self->Show(y);
                                  },
                                  static_cast<float>(k) + kFirstShape, kScrollTime)
                   .SetEase(engine::Ease::Linear)
                   .SetTarget(*this);
}

void Dalgona_Option::Show(float offset) {
    m_offset = offset;
    // Shape 2 ends at offset 8, or -576 degrees.
    if (_reel) _reel->SetLocalRotation(engine::Euler(engine::Vec3(-offset * kFaceTurn, 0, 0)));
}

}  // namespace Game

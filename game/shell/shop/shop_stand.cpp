/*
 * One tween drives the confirm ring of each pad. Stepping on plays it forward and stepping off
 * plays it backwards, so the fill reached so far is kept in the tween itself. A full ring raises
 * eventConfirm.
 */
#include "game/shell/shop/shop_stand.h"

#include "engine/tween/tweens.h"

namespace Game {

void ShopStandPurchase::Start() {
    if (_imgConfirmProgress) _imgConfirmProgress->SetFillAmount(0);
}

void ShopStandPurchase::OnDestroy() { _tween.Kill(); }

void ShopStandPurchase::OnCharacterEnter() {
    if (!_tween && _imgConfirmProgress) {
        const engine::Ref<engine::UiImage> ring = _imgConfirmProgress;
        const engine::Ref<ShopStandPurchase> self = this;
        // Built on the first entry and kept after it completes (no auto-kill), so that stepping
        // off a full ring can still drain it.
        _tween = engine::Tweens::To([ring] { return ring ? ring->_fillAmount : 0.0f; },
                                    [ring](float f) {
                                        if (ring) ring->SetFillAmount(f);
                                    },
                                    1.0f, _confirmDuration)
                     .SetEase(engine::Ease::Linear)
                     .SetAutoKill(false)
                     .SetTarget(*this)
                     .OnComplete([self] {
                         if (self) self->eventConfirm.Raise();
                     });
        _tween.Pause();
    }
    // Resumes from where the drain has got to: with 1.5 s, leaving after 0.6 s at 0.4 and
    // returning 0.3 s later starts at 0.2.
    if (_tween) _tween.PlayForward();
}

void ShopStandPurchase::OnCharacterExit() {
    if (_tween) _tween.PlayBackwards();
}

void ShopStandPurchase::SetEnabled(bool enabled) { gameObject().SetActive(enabled); }

void ShopStand::OnCreate() {
    _purchase = gameObject().GetComponentInChildren<ShopStandPurchase>(true);
    if (_purchase) _purchase->eventConfirm.Add(DIderazodu::Delegate<>::Lambda(this, 1, [] {}));
}

}  // namespace Game

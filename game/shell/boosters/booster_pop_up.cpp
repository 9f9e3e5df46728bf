/*
 * Fills the popup from a config, stops game time and leads both buttons into Close. SetUp has to
 * follow creation, as it supplies the button that the reward click calls. Time resumes when the
 * closing tween completes, just before the object is destroyed.
 */
#include "game/shell/boosters/booster_pop_up.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "game/shell/boosters/booster_button.h"

namespace Game {

void BoosterPopUp::SetUp(BoosterButton& button, const BoosterConfig& config) {
    engine::Time::SetTimeScale(0);
    _button = &button;
    _config = const_cast<BoosterConfig*>(&config);
    if (_name) _name->SetText(config.boosterName());
    if (_icon && config.hasSprite()) {
        _icon->_sprite = config.sprite();
        _icon->SetNativeSize();
    }
    if (_description && !config.description().empty()) _description->SetText(config.description());
}

void BoosterPopUp::OnCreate() {
    if (_rewardButton)
        _rewardButton->onClick.Connect(this, [this] {
            // The popup stays clickable while it shrinks; without this test a second tap would ask
            // for another ad.
            if (m_closing) return;
            if (_button) _button->Rewarded();
            Close();
        });
    if (_nothanksButton) _nothanksButton->onClick.Connect(this, [this] { Close(); });
}

void BoosterPopUp::Close() {
    if (m_closing) return;
    m_closing = true;
    _tween.Kill();
    engine::Transform& self = transformCached();
    // With no child to shrink, the closing steps run at once.
    if (self.childCount() == 0) {
        engine::Time::SetTimeScale(1);
        engine::Destroy(gameObjectCached());
        return;
    }
    _tween = engine::Tweens::Scale(self.GetChild(0), 0, kCloseDuration)
                 .SetEase(engine::Ease::InBack)
                 .SetUnscaled(true)
                 .SetOwner(*this)
                 .OnComplete([this] {
                     engine::Time::SetTimeScale(1);
                     engine::Destroy(gameObjectCached());
                 });
}

}  // namespace Game

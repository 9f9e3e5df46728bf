// UIHealthbar: hit points shown as a filled image. The owner keeps the current points and tells
// the bar, which eases to the new fraction.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace Game {

class UIHealthbar final : public engine::Component {
public:
    engine::Ref<engine::UiImage> fill;
    float fullHp = 0;
    float curHp = 0;  // set by InitHealthBar, read by nothing here

    // A full bar at once, without easing.
    void InitHealthBar(int full);
    // Eases the fill to hp / fullHp in 0.1 s of game time; an empty bar when there is no maximum.
    void UpdateHealthBar(int hp);

    void OnDestroy() override { m_tween.Kill(); }

private:
    engine::Tween m_tween;
};

}  // namespace Game

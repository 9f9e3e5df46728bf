// PopIn: a panel that pops in each time it appears, from a little small to its size with an
// overshoot, in real time so that it also plays while the game is paused.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace content::ui {

class PopIn final : public engine::Component {
public:
    float _seconds = 0.28f;
    float _from = 0.7f;  // scale at the start

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween m_tween;
};

}  // namespace content::ui

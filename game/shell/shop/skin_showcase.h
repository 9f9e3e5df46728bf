// SkinShowcase: the player's figure on a screen's stage (home, shop), wearing the equipped skin.
// SetRenderer dresses it again after the equipped skin has changed.
#pragma once

#include <string>

#include "framework/core/mono_cached.h"

namespace Game {

class SkinShowcase final : public DIderazodu::MonoCached {
public:
    void Start() override { SetRenderer(); }
    // Replaces the shown model with the equipped skin's, when that is another one.
    void SetRenderer();

    const std::string& shownModel() const { return m_shownModel; }

private:
    engine::Ref<engine::GameObject> m_model;
    std::string m_shownModel;
};

}  // namespace Game

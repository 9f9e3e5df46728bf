// The SDK's own test scene: two buttons that show an interstitial and a rewarded ad through the
// ads facade, for trying the ads by hand. Nothing in the game loads it.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"

namespace Tavrin {

class TestScene final : public engine::Component {
public:
    static constexpr const char* kPlacement = "Test Interstitial";

    engine::Ref<engine::Button> btnTestShowInter;
    engine::Ref<engine::Button> btnTestShowRewarded;

    void OnCreate() override;

    // What the last rewarded ad said: "Show Rewarded Complete!" or "Show Rewarded Fail!".
    const std::string& lastResult() const { return m_lastResult; }

private:
    std::string m_lastResult;
};

}  // namespace Tavrin

/*
 * Connects two optional buttons to the ads facade and keeps the text of the last rewarded result.
 */
#include "sdk/test_scene.h"

#include "engine/core/log.h"
#include "sdk/ads/tavrin_ads_sdk.h"

namespace Tavrin {

void TestScene::OnCreate() {
    if (btnTestShowInter)
        btnTestShowInter->onClick.Connect(this, [] { TavrinAdsSdk::ShowInterstitial(kPlacement); });
    if (btnTestShowRewarded)
        btnTestShowRewarded->onClick.Connect(this, [this] {
            // The ad may end after this component is gone, so the callback tests a Ref before
            // touching it.
            const engine::Ref<TestScene> self = this;
            TavrinAdsSdk::ShowRewarded(
                [self](bool earned) {
                    if (!self) return;
                    self->m_lastResult = earned ? "Show Rewarded Complete!" : "Show Rewarded Fail!";
                    engine::log::Info("{}", self->m_lastResult);
                },
                kPlacement);
        });
}

}  // namespace Tavrin

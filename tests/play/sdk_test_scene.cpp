/*
 * Builds a panel with two ad buttons and a result line, and a bot that works it by touch. The
 * SDK's TestScene component is handed the buttons and holds the latest result; ResultLine copies
 * that result to the label, while the bot reads it straight from the component to reach its
 * verdict.
 */
#include "tests/play/sdk_test_scene.h"

#include "content/palette.h"
#include "content/shell/ui_kit.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/builder.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "sdk/ads/tavrin_ads_sdk.h"
#include "sdk/test_scene.h"

namespace play {

namespace {

using namespace engine;
namespace pal = content::palette;
namespace ui = content::ui;

// Shows the rewarded ad's outcome under the buttons.
class ResultLine final : public Component {
public:
    Ref<Tavrin::TestScene> scene;
    Ref<Text> text;
    // Sets the label only when the result differs from the text shown, not on every frame; while
    // either reference is unset it does nothing.
    void Update() override {
        if (scene && text && text->_text != scene->lastResult()) text->SetText(scene->lastResult());
    }
};

void BuildSdkTestScene(Scene&) {
    Build("Main Camera").Tag("MainCamera").With<Camera>([](Camera& c) {
        c._clearFlags = CameraClear::SolidColor;
        c._backgroundColor = pal::Tint(pal::kCobalt, 0.5f);
    });
    auto screen = Build("Sdk Test");
    screen.Add<Canvas>();
    RectTransform& root = RectTransform::Of(screen);
    RectTransform& body =
        ui::Panel(ui::Place(ui::Node(root, "Panel"), {0.5f, 0.5f}, {0, 0}, {900, 640}), pal::kGrape,
                  "ADS TEST");
    ui::ChunkyButton inter =
        ui::Button(ui::Place(ui::Node(body, "Interstitial"), {0.5f, 1}, {0, -120}, {620, 130}),
                   pal::kTangerine, ui::icon::kPlay, "Show Interstitial", 44);
    ui::ChunkyButton rewarded =
        ui::Button(ui::Place(ui::Node(body, "Rewarded"), {0.5f, 1}, {0, -290}, {620, 130}),
                   pal::kLime, ui::icon::kVideo, "Show Rewarded", 44);
    Text& line = ui::Label(ui::Place(ui::Node(body, "Result"), {0.5f, 0}, {0, 90}, {800, 60}), "",
                           38, pal::Of(pal::kGrape), false);
    auto& scene = screen.Add<Tavrin::TestScene>();
    scene.btnTestShowInter = inter.button;
    scene.btnTestShowRewarded = rewarded.button;
    auto& result = screen.Add<ResultLine>();
    // ResultLine works through these two references alone: with either one missing the label stays
    // empty.
    result.scene = &scene;
    result.text = &line;
}

// Taps the interstitial's button, then the rewarded one's, and waits for the reward's line (the
// ad cards themselves are closed, after their reward, as every bot closes them).
class SdkTestSceneBot final : public Bot {
public:
    using Bot::Bot;
    Outcome Verdict() const override { return m_verdict; }

protected:
    // The result is read before any tap, on each call, so the verdict can still arrive after both
    // buttons are done. A result other than the two compared here leaves the verdict as it was.
    void Act(Engine& engine) override {
        const auto* scene = engine.world().FindObjectOfType<Tavrin::TestScene>();
        if (!scene) return;
        if (scene->lastResult() == "Show Rewarded Complete!") m_verdict = Outcome::Win;
        if (scene->lastResult() == "Show Rewarded Fail!") m_verdict = Outcome::Lose;
        // Each button once its ad has loaded, as a tester would wait for it.
        const bool ready = m_step == 0 ? Tavrin::TavrinAdsSdk::IsInterstitialReady()
                                       : Tavrin::TavrinAdsSdk::IsRewardedReady();
        // m_step is 0 for the interstitial, 1 for the rewarded ad and 2 once both are tapped; at 2
        // the cue stays false and the bot only waits.
        if (!m_seen.Ready(ready && m_step <= 1, Time::unscaledTime())) return;
        const Tavrin::TestScene& s = *scene;
        // The step moves on only when TapObject reports success; otherwise the same button is
        // tried again on a later call.
        if (hands().TapObject(m_step == 0 ? s.btnTestShowInter->gameObject()
                                          : s.btnTestShowRewarded->gameObject()))
            ++m_step;
    }

private:
    Reaction m_seen;
    int m_step = 0;
    Outcome m_verdict = Outcome::None;
};

}  // namespace

void RegisterSdkTestScene(Engine& engine) {
    engine.scenes().Register(kSdkTestScene, BuildSdkTestScene);
}

std::unique_ptr<Bot> MakeSdkTestSceneBot(Engine& engine, uint64_t, bool) {
    return std::make_unique<SdkTestSceneBot>(engine);
}

}  // namespace play

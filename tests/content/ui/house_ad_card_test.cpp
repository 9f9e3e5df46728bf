/*
 * Drives the local ad service and the card that draws its ads through whole frames with pushed
 * touches, and judges the result from outside: by clicks counted on a game button, the time scale,
 * the input hold and pixels of the captured picture. The fixture builds the scene, spawns the card
 * and loads the two full-screen formats before a test begins; tests of the banner and the mrec
 * load those themselves. An ad has to be loaded, and its load time run through, before it is
 * shown. Frames must pass between a change and its check, since the card follows the service frame
 * by frame.
 */
#include "content/ui/house_ad_card.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/palette.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/image.h"
#include "engine/render/material.h"
#include "engine/services/local_ads.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/render_fixture.h"

namespace content {
namespace {

using engine::AdFormat;
using engine::LocalAds;
using engine::Vec2;
namespace pal = palette;

// The card over a small lit set and a game button, in a window of phone-like proportions.
class HouseAdCardTest : public engine::testing::EngineTest {
protected:
    // Pixel positions in the tests are worked out from this size, so changing it moves the points
    // they sample.
    static constexpr engine::IVec2 kSize{1280, 720};

    // The card is spawned before the ads are initialised and loaded, and the wait runs 0.1 s, or 6
    // frames, past the load time so that both ads are ready. A skip here returns at once and the
    // test body isn't run, so card and gameButton stay null without harm.
    void SetUp() override {
        std::string error;
        window = engine::testing::OpenTestWindow(engine, kSize, error);
        if (!window) GTEST_SKIP() << "no GL context can be made: " << error;
        BuildSet();
        card = &HouseAdCard::Spawn(engine);
        ads.Initialize();
        Frames(1);
        ads.Load(AdFormat::Interstitial, "inter");
        ads.Load(AdFormat::Rewarded, "reward");
        Seconds(LocalAds::kLoadSeconds + 0.1);
    }
    void TearDown() override { window.reset(); }

    // The clear colour is a flat sky, which gives the pixel checks a known background. The
    // button's anchors are both at the {0, 0} corner, so its position is in plain offsets from
    // there, and a tap at {160, 120} lands on it.
    void BuildSet() {
        auto& camera = world().CreateObject("Camera");
        camera.transform().SetPosition({0, 3, -6});
        camera.transform().LookAt({0, 0.5f, 0});
        auto& c = camera.AddComponent<engine::Camera>();
        c._clearFlags = engine::CameraClear::SolidColor;
        c._backgroundColor = pal::Of(pal::kSky);
        world().CreateObject("Sun").AddComponent<engine::Light>();
        auto& hud = world().CreateObject("Hud");
        hud.AddComponent<engine::Canvas>();
        auto& b = world().CreateObject("GameButton", &hud.transform());
        auto& r = engine::RectTransform::Of(b);
        r.SetAnchors({0, 0}, {0, 0});
        r._anchoredPosition = {160, 120};
        r._sizeDelta = {200, 140};
        b.AddComponent<engine::UiImage>()._color = pal::Of(pal::kLime);
        gameButton = &b.AddComponent<engine::Button>();
        gameButton->onClick.Connect([this] { ++gameClicks; });
    }

    // Turns seconds into frames at 60 a second, rounded to the nearest: 1.5 s is 90 frames and 0.1
    // s is 6.
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Frames run after the press as well as after the release, so the UI sees the two as separate
    // events. A tap therefore costs 4 frames of the test's time.
    void Tap(Vec2 at) {
        input.PushTouch(0, engine::PointerAction::Down, at);
        Frames(2);
        input.PushTouch(0, engine::PointerAction::Up, at);
        Frames(2);
    }
    // Saved beside the test run, or where LASTROUND_SHOTS points; returns the picture.
    engine::Image Shot(const std::string& name) {
        auto image = engine.Module<engine::Renderer>().Capture();
        // EXPECT and not ASSERT, because ASSERT returns without a value and can't be used in a
        // function that returns one. A failed capture gives an empty image, which the caller can
        // check for.
        EXPECT_TRUE(image);
        if (!image) return engine::Image{};
        const char* dir = std::getenv("LASTROUND_SHOTS");
        engine::SavePng(*image, (dir ? std::string(dir) + "/" : std::string()) + name);
        return *image;
    }
    // The mean of the three channels, from 0 for black to 1 for white. The bytes are widened to
    // int before they are added, so the sum, 765 at most, can't wrap.
    static float Brightness(glm::u8vec4 p) { return (p.r + p.g + p.b) / (3 * 255.0f); }

    std::unique_ptr<engine::Window> window;
    // Before a dot, engine is the base fixture's object; before a double colon it is the
    // namespace. The base is built first, so these references can bind here.
    engine::Input& input = engine.Module<engine::Input>();
    LocalAds& ads = engine.Module<LocalAds>();
    // Set in SetUp and only borrowed: the fixture never deletes the card or the button.
    HouseAdCard* card = nullptr;
    engine::Button* gameButton = nullptr;
    int gameClicks = 0;
};

// The first tap shows that the button works at this point, so that a count still at 1 under the
// card means the card took the touch and not that the tap missed.
TEST_F(HouseAdCardTest, AnInterstitialCardTakesEveryTouchHoldsTheGameAndClosesAtOnce) {
    Tap({160, 120});
    ASSERT_EQ(gameClicks, 1) << "the game's button works before the card";

    ads.Show(AdFormat::Interstitial, "inter");
    Seconds(0.5);
    ASSERT_TRUE(card->shown());
    EXPECT_EQ(engine::Time::timeScale(), 0) << "the game is held";
    EXPECT_TRUE(input.held());
    Tap({160, 120});
    EXPECT_EQ(gameClicks, 1) << "a touch on the game's button goes to the card";
    input.PushKey(engine::Key::Space, true);
    Frames(1);
    EXPECT_FALSE(input.GetKey(engine::Key::Space)) << "keys reach nothing while the card is up";
    // Released while the card is still up, so the key isn't left down for the checks after
    // closing.
    input.PushKey(engine::Key::Space, false);

    engine::Image shot = Shot("house_ad_card_interstitial.png");
    ASSERT_FALSE(shot.empty());
    EXPECT_LT(Brightness(shot.At(8, 8)), 0.3f) << "the screen round the panel is dimmed";
    // The copy side of the panel, between the text and the button, is cream.
    glm::u8vec4 panel = shot.At(kSize.x * 64 / 100, kSize.y * 60 / 100);
    // The sampled point is (819, 432) in the 1280 by 720 picture.
    EXPECT_GT(Brightness(panel), 0.8f);

    Tap(card->closePoint());
    EXPECT_FALSE(ads.card()) << "the close button ends the card at once";
    // The service has dropped its card by the end of the tap; one more frame lets the view follow
    // before it is asked.
    Frames(1);
    EXPECT_FALSE(card->shown());
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(input.held());
    Tap({160, 120});
    EXPECT_EQ(gameClicks, 2) << "the game's button works again";
}

// The reward comes from time and not from the tap: the action button is dead at 1.5 s, and once a
// further kRewardSeconds have passed the reward has been counted with the card still open. Only
// then does the same tap close it.
TEST_F(HouseAdCardTest, ARewardedCardFillsItsBarAndPaysOnlyAfterItsTime) {
    int rewards = 0;
    ads.rewardReceived.Connect([&](std::string) { ++rewards; });
    ads.Show(AdFormat::Rewarded, "reward");
    Seconds(1.5);
    Shot("house_ad_card_rewarded_waiting.png");
    Tap(card->actionPoint());
    EXPECT_TRUE(ads.card()) << "Collect does nothing before the reward";
    EXPECT_FALSE(card->actionButton()->interactable());
    Seconds(LocalAds::kRewardSeconds);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(card->actionButton()->interactable());
    Shot("house_ad_card_rewarded_earned.png");
    Tap(card->actionPoint());
    EXPECT_FALSE(ads.card());
}

TEST_F(HouseAdCardTest, ABannerAndAnMrecShowWithoutHoldingTheGame) {
    // SetUp loads only the full-screen formats, so these two need their own load and wait.
    ads.Load(AdFormat::Banner, "banner");
    ads.Load(AdFormat::Mrec, "mrec");
    Seconds(LocalAds::kLoadSeconds + 0.1);
    ads.Show(AdFormat::Banner, "banner");
    ads.Show(AdFormat::Mrec, "mrec");
    Frames(2);
    engine::Image shot = Shot("house_ad_banner_and_mrec.png");
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(input.held());
    EXPECT_FALSE(card->shown());
    ASSERT_FALSE(shot.empty());
    EXPECT_GT(Brightness(shot.At(kSize.x / 2, kSize.y - 20)), 0.8f) << "the cream strip";
    Tap({160, 120});
    EXPECT_EQ(gameClicks, 1) << "the game's button beside the banner still works";
    ads.Hide(AdFormat::Banner, "banner");
    ads.Hide(AdFormat::Mrec, "mrec");
    Frames(2);
    // The same point was above 0.8 with the banner up, so falling below it shows that the strip,
    // and not the scene behind, was the bright part.
    EXPECT_LT(Brightness(Shot("house_ad_none.png").At(kSize.x / 2, kSize.y - 20)), 0.8f);
}

TEST_F(HouseAdCardTest, AnMrecStandsWhereItIsPutAndATapOnEitherIsTheAdsClick) {
    std::vector<AdFormat> clicks;
    ads.clicked.Connect([&](AdFormat f, std::string) { clicks.push_back(f); });
    ads.Load(AdFormat::Banner, "banner");
    ads.Load(AdFormat::Mrec, "mrec");
    Seconds(LocalAds::kLoadSeconds + 0.1);
    // The position is set before the view is shown, so the first picture already has it in place.
    ads.SetViewPosition(AdFormat::Mrec, "mrec", engine::AdViewPosition::CenterRight);
    ads.Show(AdFormat::Mrec, "mrec");
    ads.Show(AdFormat::Banner, "banner");
    Frames(2);
    engine::Image shot = Shot("house_ad_mrec_center_right.png");
    ASSERT_FALSE(shot.empty());
    // The panel covers the right of the screen's middle row, and the top is the sky's again.
    const auto sky = shot.At(kSize.x / 2, kSize.y / 2);
    // Adds up the differences of the three channels: 30, 20 and 5 make 55 and still pass as sky.
    // The colours are widened to signed ints first, as a byte subtraction would wrap below zero.
    auto differs = [&](int x, int y) {
        const glm::ivec4 d = glm::ivec4(shot.At(x, y)) - glm::ivec4(sky);
        return std::abs(d.r) + std::abs(d.g) + std::abs(d.b) > 60;
    };
    EXPECT_TRUE(differs(kSize.x - 240, kSize.y / 2));
    EXPECT_FALSE(differs(kSize.x / 2, 60));
    const Vec2 mrec = card->mrecPoint();
    EXPECT_GT(mrec.x, kSize.x * 0.7f);

    // The banner is tapped first though it was shown second, so the recorded order is that of the
    // taps.
    Tap(card->bannerPoint());
    Tap(mrec);
    EXPECT_EQ(clicks, (std::vector<AdFormat>{AdFormat::Banner, AdFormat::Mrec}));
    EXPECT_EQ(gameClicks, 0);
    ads.Hide(AdFormat::Banner, "banner");
    // A frame must pass for the card to take the banner down; the point then tapped is where it
    // stood.
    Frames(1);
    Tap(card->bannerPoint());
    EXPECT_EQ(clicks.size(), 2u) << "a hidden banner takes no taps";
}

}  // namespace
}  // namespace content

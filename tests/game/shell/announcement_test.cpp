/*
 * Checks the message widget by pushing a line, running the virtual frames on and reading its
 * alpha, scale and active state at chosen moments. The times in a test add up, so a changed wait
 * shifts all the checks after it. The countdown and the background music share the same world but
 * use objects of their own. The music tests go through static state in BGMHelper, so what plays is
 * stopped before its local configs go out of scope.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/scheduler.h"
#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_manager.h"
#include "game/shell/audio/bgm_helper.h"
#include "game/shell/ui/announcement.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace Game;

class AnnouncementTest : public engine::testing::EngineTest {
protected:
    AnnouncementTest() {
        {
            // The scope closes before the first frame runs, so the text is already wired when the
            // widget starts.
            engine::World::BuildScope build(world());
            engine::GameObject& hud = world().CreateObject("Message");
            text = &world().CreateObject("Text", &hud.transform()).AddComponent<engine::Text>();
            announcement = &hud.AddComponent<Announcement>();
            announcement->_txtMain = text;
        }
        Frames(1);  // started: hidden until the first push
    }
    float alpha() const {
        // Nothing here adds the canvas group; the widget is relied on to have one on its own
        // object.
        return announcement->gameObject().GetComponent<engine::CanvasGroup>()->_alpha;
    }
    bool shown() const { return announcement->gameObject().activeSelf(); }
    void Seconds(double s) { RunSeconds(s); }

    engine::Text* text = nullptr;
    Announcement* announcement = nullptr;
};

TEST_F(AnnouncementTest, ANewMessageReplacesTheOldAndHoldsFourSecondsFromItsOwnPush) {
    EXPECT_FALSE(shown());
    announcement->PushMesseage("Move to the gate to reach the next game !!!");
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(alpha(), 1);
    Seconds(1);
    announcement->PushMesseage("YOU WIN");
    EXPECT_EQ(text->_text, "YOU WIN");
    // Now 4.9 seconds after the first push but 3.9 after the second: a hold still counted from the
    // first would have ended.
    Seconds(3.9);  // past the first push's hold: that one never fades the widget
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(alpha(), 1);
    // At 4.1 seconds from the second push the line is fading; at 4.4 it is hidden.
    Seconds(0.2);
    EXPECT_LT(alpha(), 1);
    Seconds(0.3);
    EXPECT_FALSE(shown());
}

TEST_F(AnnouncementTest, PushingEveryFrameKeepsTheLineUpAndTheLastPushThenFades) {
    announcement->PushMesseage("Finish !!!");
    for (int i = 0; i < 600; ++i) {  // ten seconds
        // Each push starts the hold again without a dip in alpha, even when the text is the same.
        announcement->PushMesseage("Finish !!!");
        Frames(1);
        ASSERT_FLOAT_EQ(alpha(), 1) << "frame " << i;
    }
    Seconds(4.5);
    EXPECT_FALSE(shown());
}

TEST_F(AnnouncementTest, AScalePulseGoesOutAndBackThenHoldsAndFades) {
    announcement->PushMessageScale("Round 2");
    EXPECT_FLOAT_EQ(alpha(), 1);
    // The peak of 1.1 comes at about 0.15 seconds, and by 0.35 the scale is back at 1.
    Seconds(0.15);
    EXPECT_NEAR(text->transform().localScale().x, 1.1f, 0.02f);
    Seconds(0.2);
    EXPECT_NEAR(text->transform().localScale().x, 1, 1e-3);
    Seconds(1.85);  // 2.2 s in: holding
    EXPECT_TRUE(shown());
    EXPECT_FLOAT_EQ(alpha(), 1);
    Seconds(0.5);
    EXPECT_FALSE(shown());
}

TEST_F(AnnouncementTest, AFadeInRisesThenHoldsItsDelay) {
    announcement->PushMessageFadeIn("Ready");
    // Unlike the other pushes, this one starts almost transparent and is full after 0.35 seconds;
    // at 2.45 it is already fading.
    EXPECT_LT(alpha(), 0.1f);
    Seconds(0.35);
    EXPECT_FLOAT_EQ(alpha(), 1);
    Seconds(2.1);
    EXPECT_LT(alpha(), 1);
}

// Owns the countdown routine in place of the widget, so that destroying the widget does not end
// the routine with it.
struct Host : engine::Component {};

// Sets the flag only when the awaited countdown has returned; `done` must outlive the routine.
engine::Task<> CountDown(Announcement_Coundown* countdown, bool* done) {
    co_await countdown->Countdown();
    *done = true;
}

TEST_F(AnnouncementTest, ACountdownRunsThreeTwoOneGoAndOutlivesItsWidget) {
    engine::GameObject& o = world().CreateObject("Countdown");
    auto& countdown = o.AddComponent<Announcement_Coundown>();
    countdown._txtCountdown = &o.AddComponent<engine::Text>();
    Host& host = world().CreateObject("host").AddComponent<Host>();
    bool done = false;
    engine::StartRoutine(host, CountDown(&countdown, &done));
    // No frame has run yet: the routine goes as far as its first wait as soon as it is started.
    EXPECT_EQ(countdown._txtCountdown->_text, "3");
    Seconds(1.1);
    EXPECT_EQ(countdown._txtCountdown->_text, "2");
    engine::Destroy(o);
    Seconds(1.5);  // the rest touches nothing
    // 2.6 seconds in the count is still running, and by 3.6 it is done, so it keeps its full
    // length without the widget.
    EXPECT_FALSE(done);
    Seconds(1.0);
    EXPECT_TRUE(done);
}

TEST_F(AnnouncementTest, TheSameTrackPlaysOnAndAnotherReplacesIt) {
    // Silence, one channel at 8000 samples a second: two seconds make 16000 zero samples.
    auto clip = [](float s) {
        return engine::AudioClip::FromPcm16("tune", 1, 8000,
                                            std::vector<int16_t>(static_cast<size_t>(s * 8000)));
    };
    DIderazodu::AudioConfig home, lobby;
    home._clip = clip(2);
    home._type = DIderazodu::AudioType::Music;
    lobby._clip = clip(2);
    lobby._type = DIderazodu::AudioType::Music;

    BGMHelper::Stop();  // nothing playing: nothing happens
    BGMHelper::Play(home);
    DIderazodu::AudioScript* first = BGMHelper::playing();
    ASSERT_NE(first, nullptr);
    RunSeconds(3);  // looped: still going past its length
    BGMHelper::Play(home);
    // The same script object shows that the second call left the track running.
    EXPECT_EQ(BGMHelper::playing(), first);
    EXPECT_TRUE(first->audioSource().isPlaying());

    BGMHelper::Play(lobby);
    ASSERT_NE(BGMHelper::playing(), nullptr);
    // Compared by address, so the two configs must be separate objects, however alike their
    // contents.
    EXPECT_EQ(BGMHelper::playing()->config(), &lobby);
    int playing = 0;  // the home track stopped before the lobby's began
    for (auto* script : world().FindObjectsOfType<DIderazodu::AudioScript>(true))
        playing += !script->isFree();
    EXPECT_EQ(playing, 1);
    BGMHelper::Stop();
    EXPECT_EQ(BGMHelper::playing(), nullptr);
}

}  // namespace

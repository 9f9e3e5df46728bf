// Sources keep time on the engine's clock with no audio device at all, as a headless engine runs.
#include <gtest/gtest.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// One channel of zeros at 8000 samples a second, so 0.5 s is 4000 samples. These tests need only
// the clip's length.
std::shared_ptr<const AudioClip> Silence(float seconds) {
    return AudioClip::FromPcm16("quiet", 1, 8000,
                                std::vector<int16_t>(static_cast<size_t>(seconds * 8000)));
}

class SilentAudioTest : public engine::testing::EngineTest {
protected:
    AudioSource& Source(float seconds) {
        AudioSource& s = world().CreateObject("sound").AddComponent<AudioSource>();
        s._clip = Silence(seconds);
        return s;
    }
    // Game seconds until the source stops, measured frame by frame (at most 10).
    double PlayingFor(AudioSource& s) {
        // This is the scaled clock. At time scale 0 it stands still and the ten-second limit could
        // never be reached, so the table of cases below measures unscaled time instead.
        const double start = Time::timeAsDouble();
        while (s.isPlaying() && Time::timeAsDouble() - start < 10) Frames(1);
        return Time::timeAsDouble() - start;
    }
};

TEST_F(SilentAudioTest, AHeadlessEngineOpensNoDeviceAndSaysNothing) {
    // Captures from before the source is made, so a message from creating or playing it would be
    // caught too.
    LogCapture log;
    AudioSource& s = Source(1);
    s.Play();
    Frames(3);
    EXPECT_FALSE(engine.Module<Audio>().hasOutput());
    EXPECT_EQ(engine.Module<Audio>().voiceCount(), 0);
    EXPECT_TRUE(s.isPlaying());
    // Virtual here means playing without a voice: the source's time runs on though nothing is
    // mixed.
    EXPECT_TRUE(s.isVirtual());
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(SilentAudioTest, AOneShotPlaysForItsLengthOverItsPitch) {
    struct Case {
        float length, pitch, timeScale;
        // Real seconds, length over pitch: 1 s at pitch 2 lasts 0.5, and 0.5 s at pitch 0.5 lasts
        // 1. The time scale has no part in it.
        double expected;
    };
    const Case cases[] = {
        {1, 1, 1, 1},
        {1, 2, 1, 0.5},
        {0.5, 0.5, 1, 1},
        {1, 1, 0, 1},  // sound runs on real time, so a frozen game still hears it end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.length << " s at pitch " << c.pitch << ", time scale " << c.timeScale);
        Time::SetTimeScale(c.timeScale);
        AudioSource& s = Source(c.length);
        s._pitch = c.pitch;
        s.Play();
        EXPECT_TRUE(s.isPlaying());
        const double start = Time::State().unscaledTime;
        while (s.isPlaying() && Time::State().unscaledTime - start < 10) Frames(1);
        // The end is seen only on a frame boundary, so the measure may be off by a frame; one and
        // a half are allowed.
        EXPECT_NEAR(Time::State().unscaledTime - start, c.expected, 1.5 / 60);
        EXPECT_EQ(s.time(), 0);
        Time::SetTimeScale(1);
    }
}

TEST_F(SilentAudioTest, ALoopGoesRoundUntilStopped) {
    AudioSource& s = Source(0.5f);
    s._loop = true;
    s.Play();
    // Three rounds of 0.5 s take 1.5 s, which leaves the fourth 0.1 s in.
    RunSeconds(1.6);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.1f, 1.5f / 60);
    s.Stop();
    EXPECT_FALSE(s.isPlaying());
    s._loop = false;  // a loop switched off ends at the clip's end
    s.Play();
    RunSeconds(0.25);
    EXPECT_TRUE(s.isPlaying());
    // Play after Stop began at the start of the clip, so with 0.25 s gone the other 0.25 s
    // remains.
    EXPECT_NEAR(PlayingFor(s), 0.25, 1.5 / 60);
}

TEST_F(SilentAudioTest, PauseHoldsTheTimeAndSeekingMovesIt) {
    AudioSource& s = Source(2);
    s.Play();
    RunSeconds(0.5);
    s.Pause();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(s.isPaused());
    const float at = s.time();
    RunSeconds(1);
    EXPECT_EQ(s.time(), at);
    s.UnPause();
    // Seeking to 1.5 s in a clip of 2 s leaves 0.5 s to play, wherever the pause had held it.
    s.SetTime(1.5f);
    EXPECT_NEAR(PlayingFor(s), 0.5, 1.5 / 60);
    // A time past the end is held to the clip's length, here 2 s.
    s.SetTime(99);
    EXPECT_EQ(s.time(), 2);
}

TEST_F(SilentAudioTest, DisablingANewClipOrDestroyingStopsIt) {
    AudioSource& a = Source(5);
    a.Play();
    Frames(1);
    a.gameObject().SetActive(false);
    EXPECT_FALSE(a.isPlaying());
    a.gameObject().SetActive(true);
    EXPECT_FALSE(a.isPlaying()) << "it doesn't start again by itself";

    a.Play();
    // The clip is assigned straight to the field, so the change takes effect when the next frame
    // runs. Even a clip of equal length stops the sound.
    a._clip = Silence(5);
    Frames(1);
    EXPECT_FALSE(a.isPlaying());

    AudioSource& b = Source(5);
    b.Play();
    world().Destroy(b.gameObject());
    Frames(2);  // the module forgets it without touching it again
    // Only the first source is left; it was stopped but not destroyed.
    EXPECT_EQ(FindObjectsOfType<AudioSource>().size(), 1u);
}

TEST_F(SilentAudioTest, PlayingADisabledSourceWarnsAndDoesNothing) {
    AudioSource& s = Source(1);
    s.SetEnabled(false);
    // Set up after the source is disabled, so the count covers the warning from Play alone.
    LogCapture log;
    s.Play();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("disabled"));
}

}  // namespace

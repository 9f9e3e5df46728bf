// The mix as a player would hear it, rendered through the loopback device and measured.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "support/engine_fixture.h"
#include "tests/engine/audio/measure.h"

using namespace engine;
using engine::testing::Frequency;
using engine::testing::Peak;
using engine::testing::Rms;

namespace {

constexpr int kRate = 48000;

// A sine of full scale, at the device's own rate. The lengths and pitches used here hold whole
// cycles (440 in a second, 88 in 0.2 s), so a looped clip joins its start without a click that
// would disturb the measurements.
std::shared_ptr<const AudioClip> Sine(float hertz, float seconds = 1) {
    std::vector<float> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = std::sin(2 * std::numbers::pi_v<float> * hertz * i / kRate);
    return AudioClip::FromFloat("sine", 1, kRate, std::move(s));
}

class LoopbackTest : public engine::testing::EngineTest {
protected:
    // Opened here and not in the constructor, because a derived fixture sets voices in its own
    // constructor, which has run by the time SetUp is called.
    void SetUp() override { ASSERT_TRUE(audio().OpenLoopback(kRate, voices)); }

    Audio& audio() { return engine.Module<Audio>(); }

    // Sources loop unless a test says otherwise, so a sound doesn't run out while it is being
    // measured.
    AudioSource& Source(std::shared_ptr<const AudioClip> clip, Vec3 at = Vec3(0)) {
        GameObject& o = world().CreateObject("sound");
        o.transform().SetPosition(at);
        AudioSource& s = o.AddComponent<AudioSource>();
        s._clip = std::move(clip);
        s._loop = true;
        return s;
    }

    // A tenth of a second of the mix, once the voices have settled on what the frame set them
    // to (the mixer ramps a change over its first block).
    std::vector<float> Listen(int frames = kRate / 10) {
        // The frame passes changed fields on to the mixer. Rendering without it would measure the
        // old settings.
        Frames(1);
        audio().RenderLoopback(kSettle);
        return audio().RenderLoopback(frames);
    }
    // About 43 ms at 48000 a second, rendered and thrown away before each measurement.
    static constexpr int kSettle = 2048;

    int voices = Audio::kDefaultVoices;
};

TEST_F(LoopbackTest, AFlatSineComesOutAtItsPitchAndVolume) {
    AudioSource& s = Source(Sine(440));
    s._volume = 0.5f;
    s.Play();
    const auto mix = Listen(kRate / 2);
    for (int channel : {0, 1}) {
        SCOPED_TRACE(channel ? "right" : "left");
        EXPECT_NEAR(Frequency(mix, kRate, 2, channel), 440, 1);
        EXPECT_NEAR(Peak(mix, 2, channel), 0.5f, 0.01f);
        // A sine's RMS is its peak over the square root of two, so 0.5 gives about 0.354.
        EXPECT_NEAR(Rms(mix, 2, channel), 0.5f / std::numbers::sqrt2_v<float>, 0.01f);
    }

    // Changed while the source plays: the frequency doubles to 880 and the level must stay as it
    // was.
    s._pitch = 2;
    const auto faster = Listen(kRate / 2);
    EXPECT_NEAR(Frequency(faster, kRate, 2), 880, 2);
    EXPECT_NEAR(Peak(faster, 2), 0.5f, 0.01f);
}

TEST_F(LoopbackTest, SilencedSourcesAreSilent) {
    struct Case {
        const char* name;
        void (*silence)(AudioSource&);
    };
    const Case cases[] = {
        {"muted", [](AudioSource& s) { s._mute = true; }},
        {"stopped", [](AudioSource& s) { s.Stop(); }},
        {"paused", [](AudioSource& s) { s.Pause(); }},
        {"at volume 0", [](AudioSource& s) { s._volume = 0; }},
        {"disabled", [](AudioSource& s) { s.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& s = Source(Sine(440));
        s.Play();
        // Shows that the source was heard first, at about 0.7 for a full sine; otherwise the
        // silence below would prove nothing.
        ASSERT_GT(Rms(Listen(), 2), 0.3f);
        c.silence(s);
        Listen(1024);  // the voice fades out over the first moment
        EXPECT_LT(Peak(Listen(), 2), 1e-4f);
        EXPECT_LT(Peak(Listen(), 2, 1), 1e-4f);
        // Each case removes its source and runs a frame, so the next starts with an empty mix and
        // no voice is left in use at the end.
        world().DestroyImmediate(s.gameObject());
        Frames(1);
    }
    EXPECT_EQ(audio().voicesInUse(), 0);
}

TEST_F(LoopbackTest, PausedSoundGoesOnWhereItStopped) {
    AudioSource& s = Source(Sine(440, 2));
    // With looping off, the 0.5 s played and the quarter second heard after the pause both fit in
    // the 2 s clip.
    s._loop = false;
    s.Play();
    RunSeconds(0.5);
    s.Pause();
    const float at = s.time();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(s.time(), at);
    s.UnPause();
    EXPECT_NEAR(Frequency(Listen(kRate / 4), kRate, 2), 440, 1);
}

TEST_F(LoopbackTest, AFarSourceIsQuieterAndComesFromItsSide) {
    world().CreateObject("ears").AddComponent<AudioListener>();
    AudioSource& s = Source(Sine(440), {0, 0, 2});
    s._spatialBlend = 1;
    // Both distances, 2 and 40, lie between the minimum and the maximum, so neither level is held
    // at a limit and the ratio is 40 / 2 = 20.
    s._minDistance = 1;
    s._maxDistance = 100;
    s.Play();
    auto mix = Listen();
    // The channels are added so that the comparison depends on distance and not on how the sound
    // is shared between left and right.
    const float near = Rms(mix, 2) + Rms(mix, 2, 1);
    s.transform().SetPosition({0, 0, 40});
    mix = Listen();
    const float far = Rms(mix, 2) + Rms(mix, 2, 1);
    EXPECT_NEAR(near / far, 20.0f, 1.0f);  // inverse distance: 1/2 against 1/40

    s.transform().SetPosition({3, 0, 0});  // to the right of ears that look along +z
    mix = Listen();
    EXPECT_GT(Rms(mix, 2, 1), 10 * Rms(mix, 2, 0));
    FindObjectOfType<AudioListener>()->transform().SetEulerAngles({0, 180, 0});
    mix = Listen();
    EXPECT_GT(Rms(mix, 2, 0), 10 * Rms(mix, 2, 1)) << "turned round, the sound is on the left";
}

TEST_F(LoopbackTest, SpatialBlendMovesSmoothlyFromFlatToPositioned) {
    world().CreateObject("ears").AddComponent<AudioListener>();
    AudioSource& s = Source(Sine(440), {0, 0, 4});
    s._minDistance = 1;
    s._maxDistance = 100;
    s.Play();
    const float flat = Rms(Listen(), 2);
    float previous = flat;
    for (float blend : {0.01f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        SCOPED_TRACE(blend);
        s._spatialBlend = blend;
        const float level = Rms(Listen(), 2);
        // Each level is compared with the one before, with 0.01 allowed for measuring error, so
        // the sound may not grow louder as the blend rises.
        EXPECT_LT(level, previous + 0.01f) << "fading further with the blend";
        // A blend of 0.01 must sound nearly flat; a mixer that switched to full positioning at any
        // blend above zero would drop to about a quarter here.
        if (blend == 0.01f) {
            EXPECT_NEAR(level, previous, 0.02f) << "no jump from flat";
        }
        previous = level;
    }
    EXPECT_LT(previous, 0.25f * flat);  // a quarter at 4 m, less the panner's centre loss
}

class SmallPoolTest : public LoopbackTest {
protected:
    // Two voices for three sounds, so each case leaves exactly one without a voice.
    SmallPoolTest() { voices = 2; }
};

TEST_F(SmallPoolTest, TheLeastImportantSoundGivesUpItsVoice) {
    struct Sound {
        // A larger number matters more: of 100, 200 and 150 it is the 100 that loses its voice.
        // With equal priorities the quieter sound yields, then a one-shot before a loop, and then
        // the oldest.
        int priority = 128;
        float volume = 0.3f;
        bool loop = false;
    };
    struct Case {
        const char* name;
        Sound first, second, newcomer;
        int loser;  // 0: first, 1: second, 2: the newcomer waits
    };
    const Case cases[] = {
        {"lowest priority", {100}, {200}, {150}, 0},
        {"quietest", {128, 0.1f}, {128, 0.9f}, {128, 0.5f}, 0},
        {"oldest", {}, {}, {}, 0},
        {"one-shot before a loop", {128, 0.3f, true}, {}, {}, 1},
        {"newcomer matters least", {200}, {200}, {100}, 2},
        {"newcomer much quieter", {}, {}, {128, 0.05f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<AudioSource*> sounds;
        for (const Sound& d : {c.first, c.second, c.newcomer}) {
            // Five seconds is long enough for the one-shots to be still playing when they are
            // checked.
            AudioSource& s = Source(Sine(440, 5));
            s._priority = d.priority;
            s._volume = d.volume;
            // Overrides the looping that Source switches on, so that a case can tell loops from
            // one-shots.
            s._loop = d.loop;
            s.Play();
            // A frame after each Play lets the first two take the voices before the newcomer
            // arrives, and gives the sounds different ages for the "oldest" case.
            Frames(1);
            sounds.push_back(&s);
        }
        Frames(1);  // a stolen voice fades out before the newcomer takes it
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(sounds[i]->isPlaying()) << i;
            // The loser goes on playing as a virtual source; only its voice is taken.
            EXPECT_EQ(sounds[i]->isVirtual(), i == c.loser) << i;
        }
        EXPECT_EQ(audio().voicesInUse(), 2);
        for (AudioSource* s : sounds) world().DestroyImmediate(s->gameObject());
        Frames(1);
    }
}

TEST_F(LoopbackTest, MoreSoundsThanVoicesPlayWithoutComplaint) {
    LogCapture log;
    std::vector<AudioSource*> sounds;
    for (int i = 0; i < 40; ++i) {
        AudioSource& s = Source(Sine(220 + 10 * i), {0, 0, 1});
        // Forty sounds at 0.02 add up to at most 0.8, so the peak stays under 1 even if all of
        // them were heard and their crests met.
        s._volume = 0.02f;
        s.Play();
        sounds.push_back(&s);
    }
    const auto mix = Listen();
    Frames(2);
    EXPECT_EQ(audio().voiceCount(), Audio::kDefaultVoices);
    EXPECT_EQ(audio().voicesInUse(), Audio::kDefaultVoices);
    EXPECT_EQ(std::ranges::count_if(sounds, &AudioSource::isPlaying), 40);
    // The sounds beyond the pool's size are the virtual ones, so this count needs a pool of no
    // more than 40 voices.
    EXPECT_EQ(std::ranges::count_if(sounds, &AudioSource::isVirtual), 40 - Audio::kDefaultVoices);
    EXPECT_GT(Rms(mix, 2), 0.01f);
    EXPECT_LT(Peak(mix, 2), 1.0f);
    EXPECT_TRUE(log.lines().empty());

    // As voices come free, the waiting sounds are heard again, where they have got to.
    for (int i = 0; i < 20; ++i) sounds[39 - i]->Stop();
    Frames(2);
    // Sounds 0 to 19 are left and each has a voice, which holds only while the pool has at least
    // 20.
    EXPECT_EQ(audio().voicesInUse(), 20);
    EXPECT_EQ(std::ranges::count_if(sounds, &AudioSource::isVirtual), 0);
}

TEST_F(LoopbackTest, AOneShotRingsOutAndFreesItsVoice) {
    AudioSource& s = Source(Sine(440, 0.2f));
    s._loop = false;
    s.Play();
    // The settling and the measured tenth of a second come to about 0.14 s, still inside the 0.2 s
    // clip.
    EXPECT_GT(Rms(Listen(kRate / 10), 2), 0.3f);
    RunSeconds(0.25);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(audio().voicesInUse(), 0);
    audio().RenderLoopback(kRate / 10);  // the last of it
    EXPECT_LT(Peak(Listen(), 2), 1e-4f);
}

TEST_F(LoopbackTest, Pcm16AndStereoClipsPlayAtTheirLevel) {
    std::vector<int16_t> stereo(2 * kRate);
    for (int i = 0; i < kRate; ++i) {
        const float x = std::sin(2 * std::numbers::pi_v<float> * 300 * i / kRate);
        // 16384 is half of the 16-bit range of 32768, hence the expected peak of 0.5. Left and
        // right samples alternate, so frame i fills 2i and 2i + 1.
        stereo[2 * i] = static_cast<int16_t>(x * 16384);  // left at half scale
        stereo[2 * i + 1] = 0;                            // right silent
    }
    AudioSource& s = Source(AudioClip::FromPcm16("left", 2, kRate, std::move(stereo)));
    s.Play();
    const auto mix = Listen();
    EXPECT_NEAR(Peak(mix, 2, 0), 0.5f, 0.01f);
    // Silence on the right shows that the clip's two channels are kept apart and not blended into
    // both sides.
    EXPECT_LT(Peak(mix, 2, 1), 1e-3f);
    EXPECT_NEAR(Frequency(mix, kRate, 2, 0), 300, 1);
}

}  // namespace

/*
 * Plays sounds through AudioManager, steps the fixture's time and checks when an AudioScript
 * leaves the pool, when it comes back and how its AudioSource is set. Configs are built on silent
 * clips of known length, so the moment a sound should end follows from its start time. Pool state
 * is read through isFree(), freeCount() and whether Play hands out the same object again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "framework/audio/audio_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using DIderazodu::AudioConfig;
using DIderazodu::AudioManager;
using DIderazodu::AudioScript;
using DIderazodu::AudioType;

// With one channel at 8000 samples a second, the sample count alone sets the length: 0.5 s gives
// 4000 zero samples.
std::shared_ptr<const engine::AudioClip> Silence(float seconds) {
    return engine::AudioClip::FromPcm16("quiet", 1, 8000,
                                        std::vector<int16_t>(static_cast<size_t>(seconds * 8000)));
}

class AudioManagerTest : public engine::testing::EngineTest {
protected:
    AudioConfig& Config(float seconds, AudioType type = AudioType::Sound, float scale = 1) {
        auto& c = *configs.emplace_back(std::make_unique<AudioConfig>());
        c._clip = Silence(seconds);
        c._type = type;
        c._volumeScale = scale;
        return c;
    }
    // Held by pointer so that a reference returned by Config() stays valid when the vector grows
    // for a later one.
    std::vector<std::unique_ptr<AudioConfig>> configs;
};

TEST_F(AudioManagerTest, AOneShotGoesBackToThePoolAfterItsClipAndIsReused) {
    const AudioConfig& two = Config(2);
    AudioScript* first = AudioManager::Play(two);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->audioSource().isPlaying());
    // 1.9 s stops just short of the 2 s clip and the next 0.2 s passes its end, which pins the
    // return between the two checks.
    RunSeconds(1.9);
    EXPECT_FALSE(first->isFree());
    EXPECT_EQ(first->transform().parent(), &AudioManager::Instance()->transform());
    RunSeconds(0.2);
    EXPECT_TRUE(first->isFree());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(AudioManager::Play(two), first);
    EXPECT_TRUE(first->gameObject().activeSelf());
}

TEST_F(AudioManagerTest, AStopSilencesAtOnceAndASecondStopDoesNotFreeTheObjectTwice) {
    const AudioConfig& loop = Config(1);
    AudioScript* looping = AudioManager::Play(loop, true);
    RunSeconds(3);
    ASSERT_TRUE(looping->audioSource().isPlaying());
    looping->Stop();
    EXPECT_FALSE(looping->audioSource().isPlaying());
    EXPECT_TRUE(looping->isFree());
    looping->Stop();
    // This is the third return of the same object, after two Stop calls, yet the pool must list it
    // once. A second entry would let the two Play calls below share one object.
    AudioManager::ReturnPool(*looping);
    EXPECT_EQ(AudioManager::Instance()->freeCount(), 1u);

    AudioScript* a = AudioManager::Play(loop, true);
    AudioScript* b = AudioManager::Play(loop, true);
    EXPECT_EQ(a, looping);
    EXPECT_NE(a, b);
}

TEST_F(AudioManagerTest, ReplayingKillsTheOldEndTimer) {
    const AudioConfig& two = Config(2);
    AudioScript* s = AudioManager::Play(two);
    RunSeconds(1.5);
    s->Play(two, false);
    // The replay at 1.5 s moves the end from 2.0 s to 3.5 s, so at 2.5 s the object must still be
    // in use and at 3.7 s free.
    RunSeconds(1);  // past the first timer's end
    EXPECT_FALSE(s->isFree());
    RunSeconds(1.2);
    EXPECT_TRUE(s->isFree());
}

TEST_F(AudioManagerTest, AtTimeScaleZeroTheObjectStaysOutOfThePool) {
    AudioScript* s = AudioManager::Play(Config(0.5f));
    // The end timer follows scaled time: 120 frames at scale zero bring the 0.5 s clip no nearer
    // to its end.
    engine::Time::SetTimeScale(0);
    Frames(120);
    EXPECT_FALSE(s->isFree());
    engine::Time::SetTimeScale(1);
    RunSeconds(0.6);
    EXPECT_TRUE(s->isFree());
}

TEST_F(AudioManagerTest, SoundsFollowTheirGlobalVolume) {
    const AudioConfig& effect = Config(5, AudioType::Sound, 0.5f);
    const AudioConfig& music = Config(5, AudioType::Music, 0.5f);
    AudioManager::volumeMusic.SetValue(0.8f);
    AudioScript* e = AudioManager::Play(effect, true);
    AudioScript* m = AudioManager::Play(music, true);
    Frames(1);
    // The source gets the global volume times the config's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(m->audioSource()._volume, 0.4f);

    const struct {
        float sound;
        bool effectMuted;
        float effectVolume;
    } steps[] = {{0, true, 0}, {0.5f, false, 0.25f}, {-1, true, 0}, {1, false, 0.5f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.sound);
        // No frame runs between this and the checks, so the change must reach playing sources
        // within SetValue. Zero and negative values mute the effect with volume 0, and a later
        // positive value unmutes it.
        AudioManager::volumeSound.SetValue(step.sound);
        EXPECT_EQ(e->audioSource()._mute, step.effectMuted);
        EXPECT_FLOAT_EQ(e->audioSource()._volume, step.effectVolume);
        EXPECT_FALSE(m->audioSource()._mute);
        EXPECT_FLOAT_EQ(m->audioSource()._volume, 0.4f);
        EXPECT_TRUE(m->audioSource().isPlaying());
    }
}

TEST_F(AudioManagerTest, PositionalAndFlatSettings) {
    AudioConfig& positional = Config(1);
    positional._is3D = true;
    positional._distance = {2, 20};
    const engine::AudioSource& p = AudioManager::Play(positional)->audioSource();
    EXPECT_EQ(p._minDistance, 2);
    EXPECT_EQ(p._maxDistance, 20);
    EXPECT_EQ(p._spatialBlend, 1);
    EXPECT_EQ(AudioManager::Play(Config(1))->audioSource()._spatialBlend, 0);
}

TEST_F(AudioManagerTest, NoClipPlaysNothingAndMakesNoManager) {
    EXPECT_EQ(AudioManager::Play(AudioConfig()), nullptr);
    // The manager is made on demand, and a config without a clip is turned away before that
    // happens.
    EXPECT_FALSE(AudioManager::HasInstance());
}

}  // namespace

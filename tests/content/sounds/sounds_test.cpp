// Every effect and loop of the game keeps the synthesiser's promises: silent at both ends (or
// seamless, for a loop), never at full scale, and loud enough to hear.
#include <gtest/gtest.h>

#include <cmath>

#include "content/sounds/character_sounds.h"
#include "content/sounds/effects.h"
#include "content/sounds/music.h"

using namespace content::sounds;

namespace {

struct Figures {
    float peak = 0, rms = 0, maxStep = 0;
};

Figures Measure(const engine::AudioClip& clip) {
    Figures f;
    double sum = 0;
    for (int i = 0; i < clip.frames(); ++i) {
        const float x = clip.Sample(i);
        sum += x * x;
        f.peak = std::max(f.peak, std::abs(x));
        if (i > 0) f.maxStep = std::max(f.maxStep, std::abs(x - clip.Sample(i - 1)));
    }
    f.rms = static_cast<float>(std::sqrt(sum / clip.frames()));
    return f;
}

TEST(SoundsTest, EffectsStartAndEndSilentAndNeverClip) {
    struct Case {
        Clip clip;
        float longest;  // seconds
    };
    const Case cases[] = {{Click(), 0.1f}, {Pop(), 0.2f},   {Whoosh(), 0.6f},   {Coin(), 0.6f},
                          {Win(), 1.6f},   {Lose(), 1.2f},  {Footstep(), 0.2f}, {Jump(), 0.3f},
                          {Land(), 0.3f},  {Fall(0), 1.2f}, {Fall(1), 1.2f},    {Death(), 1.3f},
                          {Shot(), 0.4f},  {Hit(), 0.4f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip->name());
        const Figures f = Measure(*c.clip);
        EXPECT_EQ(c.clip->Sample(0), 0);
        EXPECT_EQ(c.clip->Sample(c.clip->frames() - 1), 0);
        EXPECT_LT(f.peak, 1);
        EXPECT_GT(f.peak, 0.2f) << "loud enough to hear over the music";
        EXPECT_GT(c.clip->length(), 0.02f);
        EXPECT_LT(c.clip->length(), c.longest);
    }
    EXPECT_EQ(Click(), Click()) << "made once";
}

TEST(SoundsTest, LoopsJoinWithoutASeam) {
    for (const auto& [loop, loudness] : {std::pair{PartyLoop(), 0.08f}, {FootstepsLoop(), 0.02f}}) {
        SCOPED_TRACE(loop->name());
        const Figures f = Measure(*loop);
        EXPECT_LE(f.peak, 0.8f + 1e-5f);
        EXPECT_GT(f.rms, loudness);
        // The step from the last sample to the first is like the steps round it, as in a continuous
        // wave: a tail cut off at the end would jump far further.
        const int n = loop->frames();
        float around = 0;
        for (int i = 1; i <= 8; ++i) {
            around = std::max(around, std::abs(loop->Sample(i) - loop->Sample(i - 1)));
            around = std::max(around, std::abs(loop->Sample(n - i) - loop->Sample(n - i - 1)));
        }
        const float seam = std::abs(loop->Sample(0) - loop->Sample(n - 1));
        EXPECT_LE(seam, 2 * around + 1e-6f);
        EXPECT_LT(seam, 0.25f * f.maxStep);
    }
    EXPECT_NEAR(PartyLoop()->length(), 16 * 60.0f / 116, 1e-3f);
    EXPECT_NEAR(FootstepsLoop()->length(), 0.6f, 1e-3f);
}

}  // namespace

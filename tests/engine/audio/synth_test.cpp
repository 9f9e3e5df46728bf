// The synthesiser's promises: the pitch asked for, ends at silence, nothing past full scale, and
// loops whose end runs on into their start.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"
#include "tests/engine/audio/measure.h"

using namespace engine;
using namespace engine::synth;
using engine::testing::Frequency;
using engine::testing::Rms;

namespace {

// Indexed by the integer value of Wave, so the order here has to match the enumerators.
constexpr const char* kWaveNames[] = {"sine", "square", "saw", "triangle", "noise"};

// Takes seconds and returns a view into b, not a copy, so b must outlive the span. The times are
// cut down to whole samples and must lie inside the buffer with from no later than to, because
// subspan checks neither.
std::span<const float> Part(const Buffer& b, float from, float to) {
    const auto first = static_cast<size_t>(from * b.sampleRate);
    const auto last = static_cast<size_t>(to * b.sampleRate);
    return std::span<const float>(b.samples).subspan(first, last - first);
}

TEST(SynthTest, EveryWaveStartsAndEndsSilentAndStaysInRange) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Saw, Wave::Triangle, Wave::Noise}) {
        SCOPED_TRACE(kWaveNames[static_cast<int>(wave)]);
        const Tone tone{.wave = wave, .frequency = 330, .duration = 0.3f, .volume = 0.8f};
        const Buffer b = Render(tone);
        ASSERT_EQ(b.samples.size(), static_cast<size_t>(0.3f * kSampleRate));
        EXPECT_EQ(b.samples.front(), 0);
        EXPECT_EQ(b.samples.back(), 0);
        EXPECT_LE(Peak(b), 0.8f * 1.1f);  // a band-limited edge may overshoot a little
        // The lower bound keeps a silent or nearly silent render from passing the range check.
        EXPECT_GT(Peak(b), 0.5f);
        // Noise has no steady pitch to measure. For the others the window leaves out the first and
        // last 0.05 s, where the envelope shapes the ends.
        if (wave != Wave::Noise) {
            EXPECT_NEAR(Frequency(Part(b, 0.05f, 0.25f), kSampleRate), 330, 1);
        }
    }
}

TEST(SynthTest, ASweepGoesFromOnePitchToTheOther) {
    const Buffer b =
        Render({.frequency = 200, .endFrequency = 800, .duration = 1, .envelope = {.sustain = 1}});
    // The pitch moves by equal ratios: at time t it is 200 * 4^t. Frequency averages over its
    // window, so each expectation is taken at the window's middle: 0.06 s gives about 217 Hz, 0.5
    // s gives 400 and 0.94 s gives about 736.
    EXPECT_NEAR(Frequency(Part(b, 0.02f, 0.1f), kSampleRate), 200 * std::pow(4.0f, 0.06f), 8);
    EXPECT_NEAR(Frequency(Part(b, 0.45f, 0.55f), kSampleRate), 400, 8);  // halfway in pitch
    EXPECT_NEAR(Frequency(Part(b, 0.9f, 0.98f), kSampleRate), 800 * std::pow(4.0f, -0.06f), 16);
}

TEST(SynthTest, EnvelopeRisesDecaysHoldsAndReleasesToZero) {
    const Envelope e{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_EQ(EnvelopeLevel(e, 1, 0), 0);
    EXPECT_NEAR(EnvelopeLevel(e, 1, 0.05f), 0.5f, 1e-5f);
    EXPECT_NEAR(EnvelopeLevel(e, 1, 0.1f), 1, 1e-5f);
    EXPECT_NEAR(EnvelopeLevel(e, 1, 0.5f), 0.5f, 1e-5f);
    // The release begins at 0.8 s, so 0.9 s is halfway through it. The expected factor is 0.5
    // squared, 0.25, which makes the release a curve and not a straight line.
    EXPECT_NEAR(EnvelopeLevel(e, 1, 0.9f), 0.5f * 0.25f, 1e-5f);
    EXPECT_EQ(EnvelopeLevel(e, 1, 1), 0);
    // A note shorter than the envelope keeps its shape, squeezed.
    EXPECT_NEAR(EnvelopeLevel(e, 0.2f, 0.05f), 1, 1e-5f);
    // Attack, decay and release add up to 0.4 s, so a 0.2 s note halves each of them: the peak
    // comes at 0.05 s and the release still ends with the note.
    EXPECT_EQ(EnvelopeLevel(e, 0.2f, 0.2f), 0);
    // Even with no attack or release at all the ends are silent.
    const Envelope hard{.attack = 0, .decay = 0, .sustain = 1, .release = 0};
    EXPECT_EQ(EnvelopeLevel(hard, 0.5f, 0), 0);
    // One sample before the end the level must already be below half, so a short fade applies even
    // where the release is 0.
    EXPECT_LT(EnvelopeLevel(hard, 0.5f, 0.5f - 1.0f / kSampleRate), 0.5f);
}

TEST(SynthTest, FiltersCutTheirSideOfTheCutoff) {
    const Tone high{.frequency = 5000, .duration = 0.5f, .envelope = {.sustain = 1}};
    const Tone low{.frequency = 50, .duration = 0.5f, .envelope = {.sustain = 1}};
    // The rendered buffer is a temporary that lives to the end of the full expression, so the span
    // is still valid inside Rms. Storing the span for a later line would leave it dangling.
    const float highRms = Rms(Part(Render(high), 0.1f, 0.4f));
    const float lowRms = Rms(Part(Render(low), 0.1f, 0.4f));
    // One pole: 1 / sqrt(1 + (f / fc)^2).
    Tone cut = high;
    cut.lowPass = 500;
    // 5000 / 500 is ten times the cutoff: 1 / sqrt(101) is about 0.0995. Dividing by the
    // unfiltered level cancels the tone's own volume.
    EXPECT_NEAR(Rms(Part(Render(cut), 0.1f, 0.4f)) / highRms, 0.1f, 0.02f);
    // Copying the whole tone also drops the low pass set above, so each check sees a single
    // filter.
    cut = low;
    cut.highPass = 1000;
    // At a twentieth of the cutoff a one-pole high pass lets through about 0.05, well under the
    // bound.
    EXPECT_LT(Rms(Part(Render(cut), 0.1f, 0.4f)) / lowRms, 0.1f);
    cut = low;
    cut.lowPass = 1000;
    EXPECT_NEAR(Rms(Part(Render(cut), 0.1f, 0.4f)) / lowRms, 1, 0.01f) << "below: untouched";
}

TEST(SynthTest, AFinishedSoundNeverReachesFullScaleNorClicks) {
    Buffer loud = Buffer::Silence(0.5f);
    for (float f : {220.0f, 277.0f, 330.0f, 440.0f})
        loud.Mix(Render({.wave = Wave::Saw,
                         .frequency = f,
                         .duration = 0.5f,
                         .envelope = {.attack = 0, .sustain = 1, .release = 0}}));
    // The limiter is put to work only if the four saws together go well past full scale, so the
    // test stops here if they do not.
    ASSERT_GT(Peak(loud), 2);
    const auto clip = ToClip(loud, "loud");
    float peak = 0;
    for (int i = 0; i < clip->frames(); ++i) peak = std::max(peak, std::abs(clip->Sample(i)));
    EXPECT_LT(peak, 1);
    EXPECT_EQ(clip->Sample(0), 0);
    EXPECT_EQ(clip->Sample(clip->frames() - 1), 0);
    EXPECT_EQ(clip->sampleRate(), kSampleRate);
    EXPECT_EQ(clip->channels(), 1);

    // Quiet samples pass the limiter untouched and loud ones keep their order.
    Buffer ramp{kSampleRate, {0.1f, -0.5f, 0.79f, 0.9f, 1.5f, 3.0f, -3.0f}};
    Limit(ramp);
    EXPECT_EQ(ramp.samples[0], 0.1f);
    EXPECT_EQ(ramp.samples[1], -0.5f);
    EXPECT_LT(ramp.samples[3], ramp.samples[4]);
    EXPECT_LT(ramp.samples[4], ramp.samples[5]);
    EXPECT_LT(ramp.samples[4], 0.98f);
    EXPECT_LE(ramp.samples[5], 0.98f);
    // The limiter treats both signs alike, so equal and opposite inputs must give exactly opposite
    // outputs.
    EXPECT_EQ(ramp.samples[6], -ramp.samples[5]);
}

TEST(SequencerTest, ANoteRingingPastTheEndGoesOnAtTheStart) {
    // One bar of 4 beats at 120 a minute: 2 s. A sine held over the seam, from 1.75 s to 2.25 s.
    Instrument pad = [](float hz, float seconds, float velocity) {
        return Render({.frequency = hz,
                       .duration = seconds,
                       .volume = velocity * 0.5f,
                       .envelope = {.attack = 0.05f, .sustain = 1, .release = 0.05f}});
    };
    Song song{.tempo = 120, .bars = 1};
    // The note is start beat, length in beats and note number. At 0.5 s a beat, 3.5 is 1.75 s and
    // a length of 1 is 0.5 s, so the last 0.25 s falls past the end of the 2 s loop.
    song.tracks.push_back({"pad", pad, {{3.5f, 1, 69}}});
    const Buffer loop = RenderSong(song);
    ASSERT_EQ(loop.samples.size(), static_cast<size_t>(2 * kSampleRate));
    // A sine with a peak of 0.5 has an RMS of about 0.35. The window stops at 0.2 s, where the
    // note's release begins.
    EXPECT_GT(Rms(Part(loop, 0, 0.2f)), 0.3f) << "the tail is heard at the start";
    EXPECT_LT(Rms(Part(loop, 0.3f, 1.7f)), 1e-6f);
    // Round the seam the wave steps no further than a 440 Hz sine at 0.5 ever does.
    const float maxStep = 0.5f * 2 * std::numbers::pi_v<float> * 440 / kSampleRate;
    // The last and first samples are neighbours when the loop repeats, so a larger step between
    // them would be heard as a click.
    EXPECT_LT(std::abs(loop.samples.front() - loop.samples.back()), maxStep * 1.01f);
    EXPECT_NEAR(Frequency(Part(loop, 0.0f, 0.2f), kSampleRate), 440, 2);

    const auto clip = RenderLoop(song, "pad loop");
    EXPECT_FLOAT_EQ(clip->length(), 2);
}

TEST(SequencerTest, NotesLandOnTheirBeats) {
    // The click ignores the pitch, length and velocity it is given, so each note sounds for the
    // same 0.01 s that the check below listens to.
    Instrument click = [](float, float, float) {
        return Render({.frequency = 1000, .duration = 0.01f});
    };
    Song song{.tempo = 90, .beatsPerBar = 3, .bars = 2};
    song.tracks.push_back({"click", click, {{0, 0.1f}, {2, 0.1f}, {5, 0.1f}}});
    const Buffer loop = RenderSong(song);
    const float beat = 60.0f / 90;
    EXPECT_FLOAT_EQ(song.seconds(), 6 * beat);
    for (float b = 0; b < 6; b += 1) {
        SCOPED_TRACE(b);
        const bool sounding = b == 0 || b == 2 || b == 5;
        // Comparing with sounding tests both ways: beats 0, 2 and 5 must be heard, and 1, 3 and 4
        // must be quiet.
        EXPECT_EQ(Rms(Part(loop, b * beat, b * beat + 0.01f)) > 0.1f, sounding);
    }
    // Twelve notes are an octave, so 57 is half of 69. Note 60 is nine below it: 440 * 2^(-9/12)
    // is about 261.626.
    EXPECT_NEAR(NoteFrequency(69), 440, 1e-3f);
    EXPECT_NEAR(NoteFrequency(57), 220, 1e-3f);
    EXPECT_NEAR(NoteFrequency(60), 261.626f, 1e-2f);
}

}  // namespace

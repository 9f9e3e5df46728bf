/*
 * Synthesises four kinds of sound from oscillator, noise and note settings, with no audio file
 * read. Each private maker renders one or more buffers, mixes them where there are two, sets the
 * level and moves the result into a clip. The public functions keep those clips in function-local
 * statics, so the rendering cost falls on the first call and later calls share the same clip.
 */
#include "content/minigames/dalgona/dalgona_sounds.h"

#include <array>

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// An instrument for the sequencer. The extra 0.1 s leaves room for the tail, so a note asked for
// 0.2 s renders 0.3 s and overlaps the next.
Buffer Pluck(float hz, float seconds, float velocity) {
    return Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds + 0.1f,
         .volume = velocity,
         .envelope = {.attack = 0.003f, .decay = 0.18f, .sustain = 0.25f, .release = 0.08f},
         .lowPass = 2400});
}

Buffer Bass(float hz, float seconds, float velocity) {
    return Render({.frequency = hz,
                   .duration = seconds + 0.05f,
                   .volume = velocity,
                   .envelope = {.attack = 0.005f, .decay = 0.2f, .sustain = 0.4f, .release = 0.06f},
                   .lowPass = 700});
}

std::shared_ptr<const engine::AudioClip> MakeWaltz() {
    // One beat lasts 60 / 150 = 0.4 s, so two bars of three beats make 2.4 s. Both tracks must
    // fill exactly beats 0 to 6 for the loop to join evenly.
    Song song{.tempo = 150, .beatsPerBar = 3, .bars = 2};
    // A D | F# E D: a sweet, nervous little tune for waiting on a pad.
    std::vector<Note> tune = {{0, 1, 81}, {1, 0.5f, 78}, {1.5f, 0.5f, 79}, {2, 1, 81},
                              {3, 1, 83}, {4, 1, 81},    {5, 1, 78}};
    // The low note falls on the first beat of each bar, with a higher one repeated on the other
    // two.
    std::vector<Note> bass = {{0, 1, 50}, {1, 1, 57}, {2, 1, 57},
                              {3, 1, 45}, {4, 1, 52}, {5, 1, 52}};
    song.tracks = {{"tune", Pluck, tune, 0.35f}, {"bass", Bass, bass, 0.35f}};
    Buffer mix = RenderSong(song);
    Normalise(mix, 0.7f);
    return ToLoopClip(std::move(mix), "HallWaltzLoop");
}

// The variant shifts brightness, starting pitch and noise seed together: variant 2 gives a 9000
// low-pass, a ping from 1820 and seed 33.
std::shared_ptr<const engine::AudioClip> MakeSnap(int variant) {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.07f,
                .volume = 0.8f,
                .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.2f, .release = 0.03f},
                .lowPass = 6000.0f + 1500.0f * static_cast<float>(variant),
                .highPass = 1800,
                .seed = static_cast<uint64_t>(31 + variant)});
    Buffer ping =
        Render({.wave = Wave::Triangle,
                .frequency = 1300.0f + 260.0f * static_cast<float>(variant),
                .endFrequency = 900,
                .duration = 0.06f,
                .volume = 0.4f,
                .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.1f, .release = 0.03f}});
    b.Mix(ping);
    // Levelled after the mix, because the two layers add up: 0.8 + 0.4 could pass full scale.
    Normalise(b, 0.6f);
    return ToClip(std::move(b), "SugarSnap");
}

std::shared_ptr<const engine::AudioClip> MakeCrack() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.35f,
                .volume = 0.9f,
                .envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.3f, .release = 0.15f},
                .lowPass = 2500,
                .highPass = 120,
                .seed = 41});
    // The falling low tone gives the crack its weight and ends before the noise does.
    Buffer thud =
        Render({.frequency = 140,
                .endFrequency = 60,
                .duration = 0.25f,
                .volume = 0.9f,
                .envelope = {.attack = 0.002f, .decay = 0.1f, .sustain = 0.3f, .release = 0.1f}});
    b.Mix(thud);
    Normalise(b, 0.75f);
    return ToClip(std::move(b), "CandyCrack");
}

std::shared_ptr<const engine::AudioClip> MakeTick() {
    Buffer b =
        Render({.wave = Wave::Triangle,
                .frequency = 880,
                .endFrequency = 660,
                .duration = 0.05f,
                .volume = 0.6f,
                .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.02f}});
    Normalise(b, 0.5f);
    return ToClip(std::move(b), "ClockTick");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> HallWaltzLoop() {
    static const auto clip = MakeWaltz();
    return clip;
}
std::shared_ptr<const engine::AudioClip> SugarSnap(int variant) {
    // The first call renders all three, whichever variant it asks for.
    static const std::array clips = {MakeSnap(0), MakeSnap(1), MakeSnap(2)};
    // The remainder keeps the index inside the array: variant 4 plays clip 1.
    return clips[static_cast<size_t>(variant) % clips.size()];
}
std::shared_ptr<const engine::AudioClip> CandyCrack() {
    static const auto clip = MakeCrack();
    return clip;
}
std::shared_ptr<const engine::AudioClip> ClockTick() {
    static const auto clip = MakeTick();
    return clip;
}

}  // namespace content::sounds

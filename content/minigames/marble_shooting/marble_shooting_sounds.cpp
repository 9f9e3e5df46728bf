/*
 * Synthesises the marbles game's three effects and its looping tune. Each public function keeps
 * its clip in a function static, so the sound is rendered at the first call and shared by later
 * ones. The makers render voices into a buffer, bring it to a set level and turn it into a clip;
 * the tune goes through a song whose tracks name the instrument functions.
 */
#include "content/minigames/marble_shooting/marble_shooting_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// The low-pass opens from 900 to 3800 while the high-pass stays at 300, so the noise brightens as
// it goes. The fixed seed repeats the same noise.
std::shared_ptr<const engine::AudioClip> MakeThrow() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.28f,
                .volume = 0.7f,
                .envelope = {.attack = 0.06f, .decay = 0.1f, .sustain = 0.4f, .release = 0.12f},
                .lowPass = 900,
                .endLowPass = 3800,
                .highPass = 300,
                .seed = 53});
    Normalise(b, 0.5f);
    return ToClip(std::move(b), "MarbleThrow");
}

// Glass on a hard floor: a short bright knock with a ring over it.
std::shared_ptr<const engine::AudioClip> MakeClack() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.05f,
                .volume = 0.7f,
                .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.1f, .release = 0.02f},
                .lowPass = 7000,
                .highPass = 1500,
                .seed = 61});
    // At 0.12 seconds the ring outlasts the 0.05 second knock, so it is what the ear is left with.
    Buffer ring =
        Render({.wave = Wave::Sine,
                .frequency = 2350,
                .endFrequency = 2200,
                .duration = 0.12f,
                .volume = 0.35f,
                .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.1f, .release = 0.06f}});
    b.Mix(ring);
    // Levelled after mixing, so that knock and ring keep their balance.
    Normalise(b, 0.45f);
    return ToClip(std::move(b), "MarbleClack");
}

// Two bell notes up a fifth, the second ringing out.
std::shared_ptr<const engine::AudioClip> MakeInTheHole() {
    Buffer b;
    // 1568 / 1046.5 is about 1.5, the ratio of a fifth. The second note enters at 0.11 seconds,
    // before the first has run its 0.18, so they overlap.
    const float notes[] = {1046.5f, 1568};
    for (int i = 0; i < 2; ++i)
        b.Mix(Render({.wave = Wave::Triangle,
                      .frequency = notes[i],
                      .duration = i == 0 ? 0.18f : 0.5f,
                      .volume = 0.6f,
                      .envelope = {.attack = 0.002f,
                                   .decay = 0.12f,
                                   .sustain = 0.3f,
                                   .release = i == 0 ? 0.05f : 0.3f}}),
              0.11f * static_cast<float>(i));
    Normalise(b, 0.6f);
    return ToClip(std::move(b), "MarbleInTheHole");
}

// Each note lasts 0.15 seconds past its written length. The brief partial at four times the pitch,
// two octaves up, gives the tap of the mallet.
Buffer Mallet(float hz, float seconds, float velocity) {
    Buffer b =
        Render({.wave = Wave::Sine,
                .frequency = hz,
                .duration = seconds + 0.15f,
                .volume = velocity,
                .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.15f, .release = 0.1f}});
    b.Mix(Render({.wave = Wave::Sine,
                  .frequency = hz * 4,
                  .duration = 0.06f,
                  .volume = velocity * 0.25f,
                  .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0, .release = 0.02f}}));
    return b;
}

Buffer Bass(float hz, float seconds, float velocity) {
    return Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds + 0.05f,
         .volume = velocity,
         .envelope = {.attack = 0.004f, .decay = 0.15f, .sustain = 0.5f, .release = 0.06f},
         .lowPass = 600});
}

// Pitch and length go unused, but the parameters must stay, as all the tracks' instruments share
// one signature.
Buffer Shaker(float, float, float velocity) {
    return Render(
        {.wave = Wave::Noise,
         .duration = 0.06f,
         .volume = velocity,
         .envelope = {.attack = 0.003f, .decay = 0.03f, .sustain = 0.1f, .release = 0.02f},
         .highPass = 5000,
         .seed = 71});
}

std::shared_ptr<const engine::AudioClip> MakeTune() {
    // Eight beats at 112 a minute last about 4.3 seconds. Notes give start and length in beats,
    // then a MIDI pitch, 79 being a G.
    Song song{.tempo = 112, .beatsPerBar = 4, .bars = 2};
    // G B D B | C E D B: a playground skip on a wooden marimba.
    std::vector<Note> tune = {{0, 0.5f, 79},    {0.5f, 0.5f, 83}, {1, 0.5f, 86},
                              {1.5f, 0.5f, 83}, {2.5f, 0.5f, 81}, {3, 1, 79},
                              {4, 0.5f, 84},    {4.5f, 0.5f, 88}, {5, 0.5f, 86},
                              {5.5f, 0.5f, 83}, {6.5f, 0.5f, 81}, {7, 1, 83}};
    std::vector<Note> bass = {{0, 1, 43}, {1, 1, 50}, {2, 1, 43}, {3, 1, 50},
                              {4, 1, 48}, {5, 1, 55}, {6, 1, 50}, {7, 1, 45}};
    std::vector<Note> shake;
    // Sixteen half beats fill the two bars, the last at 7.5, so another number of bars needs
    // another count here.
    for (int i = 0; i < 16; ++i) shake.push_back({0.5f * static_cast<float>(i), 0.25f, 60});
    song.tracks = {{"tune", Mallet, tune, 0.35f},
                   {"bass", Bass, bass, 0.3f},
                   {"shaker", Shaker, shake, 0.08f}};
    Buffer mix = RenderSong(song);
    Normalise(mix, 0.6f);
    return ToLoopClip(std::move(mix), "YardTuneLoop");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MarbleThrow() {
    static const auto clip = MakeThrow();
    return clip;
}
std::shared_ptr<const engine::AudioClip> MarbleClack() {
    static const auto clip = MakeClack();
    return clip;
}
std::shared_ptr<const engine::AudioClip> MarbleInTheHole() {
    static const auto clip = MakeInTheHole();
    return clip;
}
std::shared_ptr<const engine::AudioClip> YardTuneLoop() {
    static const auto clip = MakeTune();
    return clip;
}

}  // namespace content::sounds

/*
 * Synthesises the clips in code, with no sound files. Stomp, Clap, Bass and Horn share one
 * signature (pitch, length, velocity) so that each can serve as the instrument of a song track,
 * and RenderSong plays the note lists through them. The finished buffers are normalised, then
 * turned into clips. The public functions at the end build their clip on the first call and hand
 * the same one to later callers.
 */
#include "content/minigames/tug_of_war/tug_of_war_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// Pitch and length are ignored: the drum has one tuning, so the 40 and the 0.2 in its notes don't
// change the sound. Only velocity does, scaling the thud and the noise together.
Buffer Stomp(float, float, float velocity) {
    Buffer b =
        Render({.frequency = 110,
                .endFrequency = 45,
                .duration = 0.22f,
                .volume = velocity,
                .envelope = {.attack = 0.002f, .decay = 0.12f, .sustain = 0.2f, .release = 0.08f}});
    b.Mix(Render({.wave = Wave::Noise,
                  .duration = 0.05f,
                  .volume = velocity * 0.3f,
                  .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.02f},
                  .lowPass = 800,
                  .seed = 3}));
    return b;
}

Buffer Clap(float, float, float velocity) {
    return Render(
        {.wave = Wave::Noise,
         .duration = 0.09f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.15f, .release = 0.04f},
         .lowPass = 4200,
         .highPass = 900,
         .seed = 7});
}

// The extra 0.05 s matches the release, giving a note room to fade past its written length.
Buffer Bass(float hz, float seconds, float velocity) {
    return Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds + 0.05f,
         .volume = velocity,
         .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.5f, .release = 0.05f},
         .lowPass = 700});
}

Buffer Horn(float hz, float seconds, float velocity) {
    Buffer b =
        Render({.wave = Wave::Saw,
                .frequency = hz,
                .duration = seconds + 0.08f,
                .volume = velocity,
                .envelope = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
                .lowPass = 1500});
    // A square an octave down thickens the saw. Its length and envelope match the saw's, so the
    // two swell and fade as one note.
    b.Mix(Render({.wave = Wave::Square,
                  .frequency = hz * 0.5f,
                  .duration = seconds + 0.08f,
                  .volume = velocity * 0.3f,
                  .envelope = {.attack = 0.03f, .decay = 0.1f, .sustain = 0.7f, .release = 0.08f},
                  .lowPass = 900}));
    return b;
}

// Notes are given as start and length in beats, then pitch and an optional velocity. Four beats
// over two bars make eight, and 8 x 60 / 112 is about 4.29 s.
std::shared_ptr<const engine::AudioClip> MakeHeave() {
    Song song{.tempo = 112, .beatsPerBar = 4, .bars = 2};
    std::vector<Note> stomps, claps;
    // Beats count from 0, so the odd ones are the backbeat: beat 1 gets a softer stomp (0.7) with
    // a clap, beat 2 a full stomp alone. The 8 is beatsPerBar times bars; a longer song needs this
    // loop and the note lists extended too.
    for (int beat = 0; beat < 8; ++beat) {
        stomps.push_back({static_cast<float>(beat), 0.2f, 40, beat % 2 ? 0.7f : 1});
        if (beat % 2) claps.push_back({static_cast<float>(beat), 0.1f, 60, 0.8f});
    }
    // D minor, plodding on the beat.
    std::vector<Note> bass = {{0, 1, 38}, {1, 1, 45}, {2, 1, 41}, {3, 1, 45},
                              {4, 1, 36}, {5, 1, 43}, {6, 1, 38}, {7, 1, 45}};
    // "Heave ... ho!": a long note on one, a rise on three.
    std::vector<Note> horn = {{0, 1.5f, 62}, {2, 0.5f, 65}, {2.5f, 1, 69},
                              {4, 1.5f, 60}, {6, 0.5f, 64}, {6.5f, 1, 62}};
    song.tracks = {{"stomp", Stomp, stomps, 0.6f},
                   {"clap", Clap, claps, 0.25f},
                   {"bass", Bass, bass, 0.45f},
                   {"horn", Horn, horn, 0.22f}};
    Buffer mix = RenderSong(song);
    // Normalising comes after the mix, so the track gains above set only the balance between the
    // voices.
    Normalise(mix, 0.7f);
    return ToLoopClip(std::move(mix), "HeaveLoop");
}

std::shared_ptr<const engine::AudioClip> MakeRopeTap() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.12f,
                .volume = 0.5f,
                .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.4f, .release = 0.04f},
                .lowPass = 2400,
                .highPass = 500,
                .seed = 11});
    // The thump starts with the creak, as no offset is given, and is over slightly sooner (0.1 s
    // against 0.12 s).
    b.Mix(Render(
        {.wave = Wave::Sine,
         .frequency = 160,
         .endFrequency = 90,
         .duration = 0.1f,
         .volume = 0.8f,
         .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.2f, .release = 0.04f}}));
    Normalise(b, 0.6f);
    return ToClip(std::move(b), "RopeTap");
}

std::shared_ptr<const engine::AudioClip> MakeGapWhistle() {
    Buffer b =
        Render({.frequency = 1500,
                .endFrequency = 380,
                .duration = 0.8f,
                .volume = 0.6f,
                .envelope = {.attack = 0.02f, .decay = 0.1f, .sustain = 0.8f, .release = 0.2f}});
    Normalise(b, 0.6f);
    return ToClip(std::move(b), "GapWhistle");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> HeaveLoop() {
    static const auto clip = MakeHeave();
    return clip;
}
std::shared_ptr<const engine::AudioClip> RopeTap() {
    static const auto clip = MakeRopeTap();
    return clip;
}
std::shared_ptr<const engine::AudioClip> GapWhistle() {
    static const auto clip = MakeGapWhistle();
    return clip;
}

}  // namespace content::sounds

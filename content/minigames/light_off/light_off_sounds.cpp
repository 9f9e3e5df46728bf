/*
 * Synthesises the dormitory's sounds in code: the public functions render one or more waves, or a
 * short song, into a Buffer, level it and move it into a named clip. Three private instruments
 * share one signature (pitch, seconds, velocity), so the sequencer can play any of them from a
 * track's notes, and the winner's sting borrows one for its chord. No state is kept between calls,
 * so each call renders its sound afresh.
 */
#include "content/minigames/light_off/light_off_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

Buffer Pluck(float hz, float seconds, float velocity) {
    return Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds + 0.05f,
         .volume = velocity,
         .envelope = {.attack = 0.003f, .decay = 0.18f, .sustain = 0.25f, .release = 0.06f},
         .lowPass = 700});
}

Buffer Celesta(float hz, float seconds, float velocity) {
    Buffer b = Render(
        {.frequency = hz,
         .duration = seconds + 0.3f,
         .volume = velocity,
         .envelope = {.attack = 0.002f, .decay = 0.25f, .sustain = 0.12f, .release = 0.25f}});
    // A quiet partial two octaves up (four times the pitch), at 15% of the note's volume and only
    // 0.12 s long, gives the strike its bell-like edge.
    b.Mix(Render(
        {.frequency = hz * 4.0f,
         .duration = 0.12f,
         .volume = velocity * 0.15f,
         .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.1f, .release = 0.05f}}));
    return b;
}

// Pitch and length are ignored, so only the velocity tells one stroke from another. The unused
// parameters stay because the song's track list needs the same signature as the other instruments.
Buffer Hat(float, float, float velocity) {
    return Render(
        {.wave = Wave::Noise,
         .duration = 0.04f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.015f, .sustain = 0.1f, .release = 0.02f},
         .highPass = 6000,
         .seed = 31});
}

}  // namespace

std::shared_ptr<const engine::AudioClip> LightSwitch() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.05f,
                .volume = 0.9f,
                .envelope = {.attack = 0.001f, .decay = 0.015f, .sustain = 0.3f, .release = 0.02f},
                .lowPass = 3500,
                .seed = 32});
    // The falling square puts weight under the noise click. Both start at once, while the hum
    // below enters 0.03 s later, so the clack is heard first.
    b.Mix(Render({.wave = Wave::Square,
                  .frequency = 95,
                  .endFrequency = 40,
                  .duration = 0.12f,
                  .volume = 0.5f,
                  .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.3f, .release = 0.05f},
                  .lowPass = 600}));
    // The hum of the tubes dying away.
    b.Mix(Render({.wave = Wave::Saw,
                  .frequency = 120,
                  .endFrequency = 45,
                  .duration = 0.7f,
                  .volume = 0.25f,
                  .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.5f, .release = 0.4f},
                  .lowPass = 500,
                  .endLowPass = 150}),
          0.03f);
    // Has to follow the last Mix: the layers' volumes add up to as much as 0.9 + 0.5 + 0.25 =
    // 1.65, and a layer mixed in later would escape the levelling.
    Normalise(b, 0.8f);
    return ToClip(std::move(b), "LightSwitch");
}

std::shared_ptr<const engine::AudioClip> DormTick() {
    Buffer b = Render(
        {.wave = Wave::Triangle,
         .frequency = 1800,
         .endFrequency = 1200,
         .duration = 0.04f,
         .volume = 0.6f,
         .envelope = {.attack = 0.001f, .decay = 0.015f, .sustain = 0.2f, .release = 0.02f}});
    Normalise(b, 0.45f);
    return ToClip(std::move(b), "DormTick");
}

std::shared_ptr<const engine::AudioClip> LightsUpSting() {
    Buffer b = Buffer::Silence(0.1f);
    const int chord[] = {62, 66, 69, 74};  // D major, opening upward
    // Rolls the chord: the notes enter at 0, 0.07, 0.14 and 0.21 s. Celesta adds 0.3 s to the 0.6
    // s asked for, so the last one ends at 1.11 s.
    for (int i = 0; i < 4; ++i) b.Mix(Celesta(NoteFrequency(chord[i]), 0.6f, 0.5f), i * 0.07f);
    b.Mix(Render({.wave = Wave::Noise,
                  .duration = 0.5f,
                  .volume = 0.2f,
                  .envelope = {.attack = 0.2f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f},
                  .lowPass = 1500,
                  .endLowPass = 7000,
                  .seed = 33}));
    Normalise(b, 0.7f);
    return ToClip(std::move(b), "LightsUpSting");
}

std::shared_ptr<const engine::AudioClip> DormLoop() {
    // Notes are timed in beats, and two bars of four make 8 beats, about 4.3 s at this tempo. The
    // note lists are written out for those 8 beats, so a change of bars means changing them too.
    Song song{.tempo = 112, .beatsPerBar = 4, .bars = 2};
    // A walking bass on D minor and B flat, tiptoe steps above it.
    std::vector<Note> bass = {{0, 1, 38}, {1, 1, 45}, {2, 1, 41}, {3, 0.5f, 40}, {3.5f, 0.5f, 38},
                              {4, 1, 34}, {5, 1, 41}, {6, 1, 38}, {7, 0.5f, 37}, {7.5f, 0.5f, 40}};
    // Apart from the one at 7.25, the steps fall on the half beats, between the bass notes that
    // land on whole beats.
    std::vector<Note> steps = {{0.5f, 0.4f, 74}, {1.5f, 0.4f, 77},   {2.5f, 0.4f, 76},
                               {3.5f, 0.4f, 73}, {4.5f, 0.4f, 74},   {5.5f, 0.4f, 70},
                               {6.5f, 0.4f, 69}, {7.25f, 0.25f, 73}, {7.5f, 0.4f, 74}};
    std::vector<Note> hats;
    // Sixteen strokes half a beat apart cover beats 0 to 7.5, full on the beat and half as strong
    // between. The pitch 0 is a filler, as Hat ignores it.
    for (int i = 0; i < 16; ++i) hats.push_back({i * 0.5f, 0.1f, 0, i % 2 ? 0.5f : 1});
    song.tracks = {
        {"bass", Pluck, bass, 0.5f}, {"celesta", Celesta, steps, 0.22f}, {"hat", Hat, hats, 0.1f}};
    Buffer mix = RenderSong(song);
    Normalise(mix, 0.7f);
    return ToLoopClip(std::move(mix), "DormLoop");
}

}  // namespace content::sounds

/*
 * Writes a four-bar loop as data and renders it to one clip. Instrument functions turn a
 * frequency, a length and a velocity into a Buffer, while part functions return notes timed in
 * beats from the start of the loop. MakePartyLoop pairs each part with an instrument in a Song,
 * renders it, sets the level of the whole mix and makes a looping clip, which PartyLoop keeps in a
 * static. The parts all assume four bars of four beats, so the song's settings and the parts must
 * change together.
 */
#include "content/sounds/music.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// ---- instruments ----------------------------------------------------------------------------

Buffer Bass(float hz, float seconds, float velocity) {
    // The rendered length is the written one plus 0.06 s, the same figure as the release. Stab and
    // Organ pair their 0.05 and 0.08 in the same way, so change the two numbers together.
    Buffer b =
        Render({.wave = Wave::Triangle,
                .frequency = hz,
                .duration = seconds + 0.06f,
                .volume = velocity,
                .envelope = {.attack = 0.004f, .decay = 0.12f, .sustain = 0.6f, .release = 0.06f}});
    // The quiet square adds harmonics that a triangle is weak in, and the low-pass keeps them
    // dull.
    b.Mix(Render({.wave = Wave::Square,
                  .frequency = hz,
                  .duration = seconds + 0.06f,
                  .volume = velocity * 0.25f,
                  .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.4f, .release = 0.06f},
                  .lowPass = 700}));
    return b;
}

Buffer Stab(float hz, float seconds, float velocity) {
    return Render({.wave = Wave::Square,
                   .frequency = hz,
                   .duration = seconds + 0.05f,
                   .volume = velocity,
                   .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.3f, .release = 0.05f},
                   .duty = 0.3f,
                   .lowPass = 2200});
}

Buffer Organ(float hz, float seconds, float velocity) {
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = hz,
                .duration = seconds + 0.08f,
                .volume = velocity * 0.6f,
                .envelope = {.attack = 0.008f, .decay = 0.08f, .sustain = 0.7f, .release = 0.08f},
                .lowPass = 3000});
    b.Mix(
        Render({.frequency = hz * 2,
                .duration = seconds + 0.08f,
                .volume = velocity * 0.3f,
                .envelope = {.attack = 0.008f, .decay = 0.1f, .sustain = 0.5f, .release = 0.08f}}));
    return b;
}

// The drums share the pitched instruments' signature so that they can stand in a track, but ignore
// frequency and length: the pitch 0 and 0.25 beats written by Beat don't shape their sound.
Buffer Kick(float, float, float velocity) {
    return Render(
        {.frequency = 150,
         .endFrequency = 42,
         .duration = 0.24f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.16f, .sustain = 0.1f, .release = 0.07f}});
}

Buffer Snare(float, float, float velocity) {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.16f,
                .volume = velocity,
                .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.2f, .release = 0.09f},
                .lowPass = 7000,
                .highPass = 1200,
                .seed = 3});
    // A short falling tone, half as long as the noise, gives the drum a body under its rattle.
    b.Mix(Render(
        {.wave = Wave::Triangle,
         .frequency = 200,
         .endFrequency = 160,
         .duration = 0.08f,
         .volume = velocity * 0.6f,
         .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.2f, .release = 0.04f}}));
    return b;
}

Buffer Hat(float, float, float velocity) {
    return Render(
        {.wave = Wave::Noise,
         .duration = 0.045f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.015f, .sustain = 0.2f, .release = 0.025f},
         .highPass = 7000,
         .seed = 5});
}

// ---- the parts, one bar to a chord: F, D minor, B flat, C ------------------------------------

constexpr int kRoots[] = {41, 38, 46, 36};  // F2, D2, Bb2, C2
// Rows match kRoots by index. The chords are inverted to stay within notes 62 to 72, so the stabs
// move by small steps from bar to bar.
constexpr int kChords[][3] = {{65, 69, 72}, {62, 65, 69}, {62, 65, 70}, {64, 67, 72}};

std::vector<Note> BassLine() {
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar) {
        const float at = 4.0f * bar;
        const int root = kRoots[bar];
        // Root, fifth, root, octave, fifth: in the first bar 41, 48, 41, 53, 48. The last note
        // ends at beat 3.9, before the next bar's root.
        notes.insert(notes.end(), {{at, 0.9f, root},
                                   {at + 1.5f, 0.4f, root + 7, 0.8f},
                                   {at + 2, 0.9f, root},
                                   {at + 3, 0.4f, root + 12, 0.85f},
                                   {at + 3.5f, 0.4f, root + 7, 0.8f}});
    }
    return notes;
}

// Four bars of four offbeats with three pitches make 48 notes. The comparison with 0.5f is exact
// because the value comes straight from the list, and it makes the first stab of each bar the
// loudest.
std::vector<Note> ChordStabs() {
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar)
        for (float offbeat : {0.5f, 1.5f, 2.5f, 3.5f})
            for (int pitch : kChords[bar])
                notes.push_back({4.0f * bar + offbeat, 0.3f, pitch, offbeat == 0.5f ? 1 : 0.8f});
    return notes;
}

// Each note starts where the one before ends, and each bar fills four beats. The last starts at
// beat 15 and lasts one, so it ends at 16, where the loop returns to the first note; keep that sum
// when editing.
std::vector<Note> Tune() {
    return {
        // F
        {0, 0.5f, 72},
        {0.5f, 0.5f, 69},
        {1, 0.5f, 72},
        {1.5f, 1, 77},
        {2.5f, 0.5f, 76},
        {3, 0.5f, 74},
        {3.5f, 0.5f, 72},
        // D minor
        {4, 1, 74},
        {5, 0.5f, 69},
        {5.5f, 0.5f, 65},
        {6, 1, 69},
        {7, 0.5f, 74},
        {7.5f, 0.5f, 76},
        // B flat
        {8, 0.75f, 77},
        {8.75f, 0.25f, 74},
        {9, 0.5f, 70},
        {9.5f, 0.5f, 74},
        {10, 1, 77},
        {11, 0.5f, 79},
        {11.5f, 0.5f, 77},
        // C, rising back to the start
        {12, 0.5f, 76},
        {12.5f, 0.5f, 79},
        {13, 0.5f, 76},
        {13.5f, 0.5f, 72},
        {14, 0.5f, 74},
        {14.5f, 0.5f, 76},
        {15, 1, 79},
    };
}

// Takes beats within one bar and repeats them over four: {1, 3} becomes 1, 3, 5, 7, 9, 11, 13, 15.
std::vector<Note> Beat(std::initializer_list<float> inBar, float velocity) {
    std::vector<Note> notes;
    for (int bar = 0; bar < 4; ++bar)
        for (float at : inBar) notes.push_back({4.0f * bar + at, 0.25f, 0, velocity});
    return notes;
}

std::shared_ptr<const engine::AudioClip> MakePartyLoop() {
    // Sixteen beats at 116 a minute last 16 * 60 / 116 = 8.28 s. Raising the bar count here adds
    // no notes to the parts.
    Song song{.tempo = 116, .beatsPerBar = 4, .bars = 4};
    song.tracks = {
        {"bass", Bass, BassLine(), 0.5f},
        {"chords", Stab, ChordStabs(), 0.09f},
        {"lead", Organ, Tune(), 0.3f},
        {"kick", Kick, Beat({0, 2, 2.5f}, 1), 0.65f},
        {"snare", Snare, Beat({1, 3}, 1), 0.3f},
        {"hats", Hat, Beat({0.5f, 1.5f, 2.5f, 3.5f}, 1), 0.14f},
    };
    // The level is set on the finished mix, because the peak of six overlapping tracks can't be
    // read from their separate settings.
    Buffer mix = RenderSong(song);
    Normalise(mix, 0.8f);
    return ToLoopClip(std::move(mix), "PartyLoop");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> PartyLoop() {
    static const std::shared_ptr<const engine::AudioClip> clip = MakePartyLoop();
    return clip;
}

}  // namespace content::sounds

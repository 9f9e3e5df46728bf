/*
 * Synthesises the battle loop and the fanfare from six small instruments, each of which renders
 * one note from a pitch, a length and a velocity. The loop writes its notes in beats and hands
 * them with their instruments to RenderSong; the fanfare calls the instruments itself and mixes
 * each note in at a time in seconds. Both mixes are limited, then normalised, then moved into a
 * clip. The two public functions hold their clip in a static, so the work is done on the first
 * call.
 */
#include "content/minigames/kraken/kraken_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// The pitch and length go unnamed because a drum hit has its own; they are there so that every
// instrument has the same signature. The thump comes from the fall from 120 to 45 Hz.
Buffer Kick(float, float, float velocity) {
    return Render(
        {.frequency = 120,
         .endFrequency = 45,
         .duration = 0.28f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.12f, .sustain = 0.2f, .release = 0.1f}});
}

Buffer Snare(float, float, float velocity) {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.18f,
                .volume = velocity * 0.8f,
                .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.2f, .release = 0.08f},
                .lowPass = 6000,
                .highPass = 900,
                .seed = 4});
    // A short falling triangle gives the noise a body.
    b.Mix(Render(
        {.wave = Wave::Triangle,
         .frequency = 220,
         .endFrequency = 160,
         .duration = 0.1f,
         .volume = velocity * 0.5f,
         .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.2f, .release = 0.04f}}));
    return b;
}

Buffer Tom(float hz, float, float velocity) {
    // The pitch drops to 0.6 of where it starts: 110 Hz ends at 66 Hz.
    return Render(
        {.frequency = hz,
         .endFrequency = hz * 0.6f,
         .duration = 0.3f,
         .volume = velocity,
         .envelope = {.attack = 0.002f, .decay = 0.15f, .sustain = 0.25f, .release = 0.1f}});
}

Buffer Bass(float hz, float seconds, float velocity) {
    // The added 0.04 s equals the release time, so the tail is not taken out of the written
    // length.
    return Render({.wave = Wave::Saw,
                   .frequency = hz,
                   .duration = seconds + 0.04f,
                   .volume = velocity,
                   .envelope = {.attack = 0.004f, .decay = 0.1f, .sustain = 0.6f, .release = 0.04f},
                   .lowPass = 520});
}

Buffer Stab(float hz, float seconds, float velocity) {
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = hz,
                .duration = seconds + 0.06f,
                .volume = velocity,
                .envelope = {.attack = 0.004f, .decay = 0.08f, .sustain = 0.35f, .release = 0.06f},
                .duty = 0.3f,
                .lowPass = 1800});
    return b;
}

// A brassy horn: a saw through a filter that opens as the note swells.
Buffer Horn(float hz, float seconds, float velocity) {
    Buffer b =
        Render({.wave = Wave::Saw,
                .frequency = hz,
                .duration = seconds + 0.12f,
                .volume = velocity,
                .envelope = {.attack = 0.04f, .decay = 0.1f, .sustain = 0.75f, .release = 0.12f},
                .lowPass = 900,
                .endLowPass = 2600});
    // A second voice an octave lower, at 0.3 of the velocity, thickens the note.
    b.Mix(Render({.wave = Wave::Square,
                  .frequency = hz * 0.5f,
                  .duration = seconds + 0.12f,
                  .volume = velocity * 0.3f,
                  .envelope = {.attack = 0.04f, .decay = 0.1f, .sustain = 0.7f, .release = 0.12f},
                  .lowPass = 700}));
    return b;
}

std::shared_ptr<const engine::AudioClip> MakeBattleLoop() {
    // Two bars in D minor at a brisk march: D - Bb - C - A under a rising horn call.
    Song song{.tempo = 138, .beatsPerBar = 4, .bars = 4};
    std::vector<Note> kicks, snares, toms, bass, stabs, horn;
    for (int bar = 0; bar < 4; ++bar) {
        const float b0 = bar * 4.0f;
        for (float beat : {0.0f, 1.5f, 2.0f, 3.5f}) kicks.push_back({b0 + beat, 0.25f, 36, 1});
        for (float beat : {1.0f, 3.0f}) snares.push_back({b0 + beat, 0.25f, 38, 0.9f});
        // A fill of falling toms closes the last bar, at beats 14, 14.5, 15 and 15.5, with
        // velocities from 0.8 down to 0.5.
        if (bar == 3)
            for (int i = 0; i < 4; ++i)
                toms.push_back({b0 + 2 + i * 0.5f, 0.25f, 0, 0.8f - i * 0.1f});
    }
    const int roots[] = {38, 34, 36, 33};  // D, Bb, C, A
    // Eighth notes on the bar's root. The fourth and eighth jump an octave, so the first bar plays
    // 38, 38, 38, 50 twice, and those off the beat are softer.
    for (int bar = 0; bar < 4; ++bar)
        for (int i = 0; i < 8; ++i)
            bass.push_back(
                {bar * 4 + i * 0.5f, 0.4f, roots[bar] + (i % 4 == 3 ? 12 : 0), i % 2 ? 0.7f : 1});
    const int chords[4][3] = {{62, 65, 69}, {58, 62, 65}, {60, 64, 67}, {57, 61, 64}};
    for (int bar = 0; bar < 4; ++bar)
        for (float beat : {0.5f, 1.5f, 2.5f, 3.25f})
            for (int pitch : chords[bar]) stabs.push_back({bar * 4 + beat, 0.3f, pitch, 0.55f});
    // The last note starts at beat 14 and lasts 2, ending on beat 16, where the four bars end and
    // the loop starts again.
    horn = {{0, 1.5f, 74},    {1.5f, 0.5f, 77}, {2, 2, 81},    {4, 1.5f, 77},
            {5.5f, 0.5f, 74}, {6, 2, 70},       {8, 1.5f, 72}, {9.5f, 0.5f, 76},
            {10, 2, 79},      {12, 1, 81},      {13, 1, 79},   {14, 2, 76}};
    // The tom's wrapper drops the note's pitch and plays 110 Hz, which is why the tom notes can
    // carry pitch 0.
    song.tracks = {{"kick", Kick, kicks, 0.7f},
                   {"snare", Snare, snares, 0.4f},
                   {"tom", [](float, float s, float v) { return Tom(110, s, v); }, toms, 0.5f},
                   {"bass", Bass, bass, 0.35f},
                   {"stabs", Stab, stabs, 0.12f},
                   {"horn", Horn, horn, 0.22f}};
    Buffer mix = RenderSong(song);
    Limit(mix);
    Normalise(mix, 0.7f);
    return ToLoopClip(std::move(mix), "KrakenBattleLoop");
}

std::shared_ptr<const engine::AudioClip> MakeFanfare() {
    // A rising call and a held major chord with a drum roll under it.
    Buffer b = Buffer::Silence(2.4f);
    const int call[] = {62, 66, 69, 74};
    // The calls start 0.18 s apart. Horn adds 0.12 s to a length, so a 0.16 s note sounds for 0.28
    // s and overlaps the next.
    for (int i = 0; i < 4; ++i)
        b.Mix(Horn(NoteFrequency(call[i]), i == 3 ? 1.2f : 0.16f, 0.8f), i * 0.18f);
    // The chord enters with the last note of the call, at 3 x 0.18 = 0.54 s, and is over by 1.96
    // s, inside the 2.4 s buffer.
    for (int pitch : {62, 66, 69, 74, 78}) b.Mix(Horn(NoteFrequency(pitch), 1.3f, 0.35f), 0.54f);
    // Ten hits 0.06 s apart swell from 0.25 to 0.7, ending at 1.08 s, just before the second kick.
    for (int i = 0; i < 10; ++i) b.Mix(Snare(0, 0, 0.25f + i * 0.05f), 0.54f + i * 0.06f);
    b.Mix(Kick(0, 0, 1), 0.54f);
    b.Mix(Kick(0, 0, 1), 1.2f);
    Limit(b);
    Normalise(b, 0.75f);
    return ToClip(std::move(b), "KrakenFanfare");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> KrakenBattleLoop() {
    // A static local is initialised once even if threads race here; later calls share the same
    // clip.
    static const auto clip = MakeBattleLoop();
    return clip;
}

std::shared_ptr<const engine::AudioClip> KrakenFanfare() {
    static const auto clip = MakeFanfare();
    return clip;
}

}  // namespace content::sounds

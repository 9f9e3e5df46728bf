/*
 * Synthesises the red-light game's four sounds in code, with no audio files. Three small
 * instruments turn a pitch, a length and a loudness into a buffer; the music box plays them as
 * tracks of a song, and the green cue strikes the bell directly. Finished buffers are normalised
 * and turned into clips. The public functions build their clip on the first call and return that
 * same clip afterwards.
 */
#include "content/minigames/red_light_green_light/rlgl_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

Buffer Bell(float hz, float seconds, float velocity) {
    // The extra 0.4 s gives the 0.3 s release room to ring out after the note's written length.
    Buffer b =
        Render({.frequency = hz,
                .duration = seconds + 0.4f,
                .volume = velocity,
                .envelope = {.attack = 0.002f, .decay = 0.35f, .sustain = 0.15f, .release = 0.3f}});
    // A short, quiet overtone makes the strike. The factor 3.01 puts it slightly off the true
    // third harmonic, 1324.4 Hz instead of 1320 for a 440 Hz note, which sounds metallic.
    b.Mix(
        Render({.frequency = hz * 3.01f,
                .duration = 0.25f,
                .volume = velocity * 0.25f,
                .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.1f, .release = 0.1f}}));
    return b;
}

Buffer Pluck(float hz, float seconds, float velocity) {
    // The low-pass at 900 Hz takes the edge off the triangle wave, so the bass stays under the
    // bells.
    return Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds + 0.05f,
         .volume = velocity,
         .envelope = {.attack = 0.003f, .decay = 0.15f, .sustain = 0.3f, .release = 0.05f},
         .lowPass = 900});
}

// Noise has no pitch and the tick has a fixed length, so the first two parameters go unused. They
// remain so that the function fits a song track as Bell and Pluck do.
Buffer Tick(float, float, float velocity) {
    return Render(
        {.wave = Wave::Noise,
         .duration = 0.03f,
         .volume = velocity,
         .envelope = {.attack = 0.001f, .decay = 0.01f, .sustain = 0.1f, .release = 0.015f},
         .highPass = 5000,
         .seed = 9});
}

std::shared_ptr<const engine::AudioClip> MakeMusicBox() {
    // Eight beats at 132 a minute last 8 * 60 / 132 = 3.64 s. Tune, bass and ticks must each fill
    // those eight beats, or the loop has a hole.
    Song song{.tempo = 132, .beatsPerBar = 4, .bars = 2};
    // G D B D | C E D B, hopping up and down like a wind-up toy.
    std::vector<Note> tune = {
        {0, 0.5f, 79},    {0.5f, 0.5f, 74}, {1, 0.5f, 83},    {1.5f, 0.5f, 74}, {2, 0.5f, 81},
        {2.5f, 0.5f, 79}, {3, 1, 78},       {4, 0.5f, 76},    {4.5f, 0.5f, 84}, {5, 0.5f, 83},
        {5.5f, 0.5f, 79}, {6, 0.5f, 81},    {6.5f, 0.5f, 78}, {7, 1, 79}};
    std::vector<Note> bass = {{0, 1, 43}, {1, 1, 50}, {2, 1, 47}, {3, 1, 50},
                              {4, 1, 48}, {5, 1, 52}, {6, 1, 50}, {7, 1, 43}};
    std::vector<Note> ticks;
    // Sixteen half-beat ticks, the ones between the beats at 0.6 of the loudness.
    for (int i = 0; i < 16; ++i) ticks.push_back({i * 0.5f, 0.1f, 0, i % 2 ? 0.6f : 1});
    song.tracks = {
        {"bells", Bell, tune, 0.35f}, {"bass", Pluck, bass, 0.4f}, {"tick", Tick, ticks, 0.12f}};
    Buffer mix = RenderSong(song);
    Normalise(mix, 0.75f);
    return ToLoopClip(std::move(mix), "MusicBoxLoop");
}

std::shared_ptr<const engine::AudioClip> MakeGreenCue() {
    Buffer b = Bell(NoteFrequency(76), 0.12f, 0.8f);
    Buffer high = Bell(NoteFrequency(83), 0.25f, 0.9f);
    // The higher bell, seven semitones up, enters at 0.12 s, when the first note's written length
    // ends, and sounds over its ringing.
    b.Mix(high, 0.12f);
    Normalise(b, 0.7f);
    return ToClip(std::move(b), "GreenCue");
}

std::shared_ptr<const engine::AudioClip> MakeRedCue() {
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = 330,
                .endFrequency = 160,
                .duration = 0.45f,
                .volume = 0.7f,
                .envelope = {.attack = 0.005f, .decay = 0.1f, .sustain = 0.6f, .release = 0.12f},
                .duty = 0.4f,
                .lowPass = 1800});
    Normalise(b, 0.7f);
    return ToClip(std::move(b), "RedCue");
}

std::shared_ptr<const engine::AudioClip> MakeDollTurn() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.3f,
                .volume = 0.5f,
                .envelope = {.attack = 0.05f, .decay = 0.1f, .sustain = 0.5f, .release = 0.1f},
                .lowPass = 1200,
                .highPass = 300,
                .seed = 21});
    Buffer clack =
        Render({.wave = Wave::Triangle,
                .frequency = 520,
                .endFrequency = 380,
                .duration = 0.08f,
                .volume = 0.9f,
                .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.2f, .release = 0.04f}});
    // The clack starts at 0.26 s, just before the 0.3 s creak ends, so the turn seems to stop with
    // a knock.
    b.Mix(clack, 0.26f);
    Normalise(b, 0.7f);
    return ToClip(std::move(b), "DollTurn");
}

}  // namespace

std::shared_ptr<const engine::AudioClip> MusicBoxLoop() {
    // A function-local static is initialised once, even when several threads call at the same
    // time. It keeps its reference until the program ends, so callers may drop theirs.
    static const auto clip = MakeMusicBox();
    return clip;
}
std::shared_ptr<const engine::AudioClip> GreenCue() {
    static const auto clip = MakeGreenCue();
    return clip;
}
std::shared_ptr<const engine::AudioClip> RedCue() {
    static const auto clip = MakeRedCue();
    return clip;
}
std::shared_ptr<const engine::AudioClip> DollTurn() {
    static const auto clip = MakeDollTurn();
    return clip;
}

}  // namespace content::sounds

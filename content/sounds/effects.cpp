/*
 * Builds the game's short sounds by layering synthesised voices. A maker renders voices into a
 * Buffer, mixes them together, some with a later start in seconds, and gives the sum to ToClip
 * under a name. The public functions at the end keep each maker's result in a function-local
 * static, so the first call pays for the synthesis and later calls share that clip.
 */
#include "content/sounds/effects.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// A short bright note with a bell-like second partial an octave and a fifth up.
Buffer Chime(float hz, float seconds, float volume) {
    // The release scales with the length while attack and decay stay fixed: a 0.06 s note gets a
    // 0.036 s release, a 0.38 s one gets 0.228 s.
    Buffer b = Render(
        {.wave = Wave::Triangle,
         .frequency = hz,
         .duration = seconds,
         .volume = volume,
         .envelope = {
             .attack = 0.002f, .decay = 0.08f, .sustain = 0.35f, .release = seconds * 0.6f}});
    // The partial has a quarter of the volume and 0.6 of the length, so it colours the strike and
    // is gone before the main note ends.
    b.Mix(Render(
        {.frequency = hz * 3,
         .duration = seconds * 0.6f,
         .volume = volume * 0.25f,
         .envelope = {
             .attack = 0.002f, .decay = 0.05f, .sustain = 0.2f, .release = seconds * 0.3f}}));
    return b;
}

// A soft square note, filtered so that it sounds like a toy organ.
Buffer Reed(float hz, float seconds, float volume) {
    // The fixed attack, decay and release add up to 0.146 s, just under the 0.154 s of the
    // shortest note MakeWin asks for.
    return Render(
        {.wave = Wave::Square,
         .frequency = hz,
         .duration = seconds,
         .volume = volume,
         .envelope = {.attack = 0.006f, .decay = 0.06f, .sustain = 0.7f, .release = 0.08f},
         .duty = 0.35f,
         .lowPass = 2800});
}

Clip MakeClick() {
    Buffer b = Render(
        {.wave = Wave::Triangle,
         .frequency = 1900,
         .endFrequency = 1200,
         .duration = 0.035f,
         .volume = 0.55f,
         .envelope = {.attack = 0.001f, .decay = 0.012f, .sustain = 0.25f, .release = 0.015f}});
    b.Mix(
        Render({.wave = Wave::Noise,
                .duration = 0.01f,
                .volume = 0.2f,
                .envelope = {.attack = 0.001f, .decay = 0.003f, .sustain = 0.3f, .release = 0.005f},
                .highPass = 3000}));
    return ToClip(std::move(b), "Click");
}

Clip MakePop() {
    Buffer b =
        Render({.frequency = 260,
                .endFrequency = 980,
                .duration = 0.09f,
                .volume = 0.7f,
                .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.5f, .release = 0.04f}});
    // This layer sweeps an octave above the first, 520 to 1960 against 260 to 980, but in 0.06 s
    // instead of 0.09 s, so it climbs faster and ends first.
    b.Mix(Render(
        {.wave = Wave::Triangle,
         .frequency = 520,
         .endFrequency = 1960,
         .duration = 0.06f,
         .volume = 0.2f,
         .envelope = {.attack = 0.002f, .decay = 0.02f, .sustain = 0.3f, .release = 0.03f}}));
    return ToClip(std::move(b), "Pop");
}

Clip MakeWhoosh() {
    // Noise whose brightness rises as it passes, with a faint falling tone under it.
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.42f,
                .volume = 0.75f,
                .envelope = {.attack = 0.18f, .decay = 0.05f, .sustain = 0.8f, .release = 0.18f},
                .lowPass = 350,
                .endLowPass = 2600,
                .highPass = 120,
                .seed = 7});
    // The tone has the noise's length and a similar slow attack, so the two swell together.
    b.Mix(
        Render({.frequency = 210,
                .endFrequency = 120,
                .duration = 0.42f,
                .volume = 0.12f,
                .envelope = {.attack = 0.15f, .decay = 0.05f, .sustain = 0.7f, .release = 0.2f}}));
    return ToClip(std::move(b), "Whoosh");
}

Clip MakeCoin() {
    // A grace note and a ringing one a fourth above: D6, then G6 with a shimmer.
    Buffer b = Chime(NoteFrequency(86), 0.06f, 0.6f);
    // Starting at 0.05 s, 0.01 s before the grace note ends, leaves no gap between the two.
    b.Mix(Chime(NoteFrequency(91), 0.38f, 0.75f), 0.05f);
    // The shimmer is D7, a fifth above the ringing note, and enters 0.02 s after it.
    b.Mix(Chime(NoteFrequency(98), 0.25f, 0.15f), 0.07f);
    return ToClip(std::move(b), "Coin");
}

Clip MakeWin() {
    // Up the chord of A major in bounding steps, then the whole chord held with a sparkle.
    const float step = 0.11f;
    const int climb[] = {57, 61, 64, 69, 73};
    Buffer b;
    // Each note lasts 1.4 steps, so it overlaps the next by 0.044 s and the climb sounds joined
    // up.
    for (size_t i = 0; i < std::size(climb); ++i)
        b.Mix(Reed(NoteFrequency(climb[i]), step * 1.4f, 0.26f), step * i);
    // Five steps of 0.11 s put the chord at 0.55 s, where a sixth note would fall; a longer climb
    // moves the chord with it.
    const float hold = step * std::size(climb);
    for (int note : {69, 73, 76}) b.Mix(Reed(NoteFrequency(note), 0.7f, 0.11f), hold);
    b.Mix(Reed(NoteFrequency(45), 0.75f, 0.15f), hold);
    // The sparkle alternates notes 93 and 95, at 0.55, 0.64, 0.73 and 0.82 s.
    for (int i = 0; i < 4; ++i)
        b.Mix(Chime(NoteFrequency(93 + 2 * (i % 2)), 0.2f, 0.12f), hold + 0.09f * i);
    return ToClip(std::move(b), "Win");
}

Clip MakeLose() {
    // Two notes stepping down a minor third, the second sagging flat as it fades.
    Buffer b;
    b.Mix(Render({.wave = Wave::Saw,
                  .frequency = NoteFrequency(62),
                  .endFrequency = NoteFrequency(61),
                  .duration = 0.3f,
                  .volume = 0.4f,
                  .envelope = {.attack = 0.01f, .decay = 0.08f, .sustain = 0.7f, .release = 0.08f},
                  .lowPass = 1400}));
    b.Mix(Render({.wave = Wave::Saw,
                  .frequency = NoteFrequency(59),
                  .endFrequency = NoteFrequency(55),
                  .duration = 0.75f,
                  .volume = 0.42f,
                  .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.35f},
                  .lowPass = 1200,
                  .endLowPass = 500}),
          0.28f);
    // This voice has the start, length and glide of the one above, an octave lower (47 to 43 under
    // 59 to 55). Change both together or they drift apart as they sag.
    b.Mix(Render({.wave = Wave::Triangle,
                  .frequency = NoteFrequency(47),
                  .endFrequency = NoteFrequency(43),
                  .duration = 0.75f,
                  .volume = 0.3f,
                  .envelope = {.attack = 0.01f, .decay = 0.2f, .sustain = 0.6f, .release = 0.35f}}),
          0.28f);
    return ToClip(std::move(b), "Lose");
}

}  // namespace

Clip Click() {
    // C++ runs this initialiser once, even if threads call together. The static keeps its own
    // reference, so the clip outlives callers that drop theirs.
    static const Clip clip = MakeClick();
    return clip;
}
Clip Pop() {
    static const Clip clip = MakePop();
    return clip;
}
Clip Whoosh() {
    static const Clip clip = MakeWhoosh();
    return clip;
}
Clip Coin() {
    static const Clip clip = MakeCoin();
    return clip;
}
Clip Win() {
    static const Clip clip = MakeWin();
    return clip;
}
Clip Lose() {
    static const Clip clip = MakeLose();
    return clip;
}

}  // namespace content::sounds

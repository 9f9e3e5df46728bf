/*
 * Synthesises the melee sounds from tones and noise. The swings start from one swish recipe whose
 * length, filter sweep and tone make a weapon seem light or heavy, and some mix a further layer
 * over it; the pick-up and the blow are mixed straight from short tones and noise. Every sound
 * ends in the same step, which sets its peak and wraps the buffer as a named clip. Nothing is
 * cached here, so each call renders afresh.
 */
#include "content/minigames/melee/melee_sounds.h"

#include "engine/audio/sequencer.h"
#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// Air moved by a weapon: noise swept from dark to bright, over a falling tone for its weight.
Buffer Swish(float seconds, float fromCut, float toCut, float toneHz, float toneVolume,
             uint64_t seed) {
    // Attack and release scale with the length, so quick and slow swings swell in the same
    // proportions: at 0.26 s the attack takes 0.091 s and the release 0.104 s.
    Buffer b = Render({.wave = Wave::Noise,
                       .duration = seconds,
                       .volume = 0.8f,
                       .envelope = {.attack = seconds * 0.35f,
                                    .decay = 0.04f,
                                    .sustain = 0.7f,
                                    .release = seconds * 0.4f},
                       .lowPass = fromCut,
                       .endLowPass = toCut,
                       .highPass = 150,
                       .seed = seed});
    b.Mix(Render({.frequency = toneHz,
                  .endFrequency = toneHz * 0.55f,
                  .duration = seconds,
                  .volume = toneVolume,
                  .envelope = {.attack = seconds * 0.3f,
                               .decay = 0.05f,
                               .sustain = 0.6f,
                               .release = seconds * 0.4f}}));
    return b;
}

// Levelling comes after all the mixing, so the volumes inside a sound only weigh its layers
// against one another; `peak` sets the level of the finished clip.
std::shared_ptr<const engine::AudioClip> Finish(Buffer b, float peak, const char* name) {
    Normalise(b, peak);
    return ToClip(std::move(b), name);
}

}  // namespace

std::shared_ptr<const engine::AudioClip> SlashSwing() {
    return Finish(Swish(0.26f, 900, 5200, 320, 0.1f, 21), 0.6f, "SlashSwing");
}

std::shared_ptr<const engine::AudioClip> SpinSwing() {
    // Two passes of the staff round the body, the second a little higher.
    Buffer b = Swish(0.3f, 500, 3000, 240, 0.12f, 22);
    // The second pass starts at 0.24 s, before the first ends at 0.3 s, so the two overlap by 0.06
    // s and the whirl has no gap.
    b.Mix(Swish(0.32f, 700, 4200, 280, 0.12f, 23), 0.24f);
    return Finish(std::move(b), 0.6f, "SpinSwing");
}

std::shared_ptr<const engine::AudioClip> StabSwing() {
    Buffer b = Swish(0.14f, 2200, 7000, 520, 0.08f, 24);
    // The rising chirp starts 0.05 s in and lasts 0.08 s, so it ends at 0.13 s, inside the 0.14 s
    // swish.
    b.Mix(
        Render({.wave = Wave::Triangle,
                .frequency = 900,
                .endFrequency = 1500,
                .duration = 0.08f,
                .volume = 0.25f,
                .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.3f, .release = 0.03f}}),
        0.05f);
    return Finish(std::move(b), 0.55f, "StabSwing");
}

std::shared_ptr<const engine::AudioClip> SmashSwing() {
    Buffer b = Swish(0.42f, 250, 1400, 150, 0.25f, 25);
    return Finish(std::move(b), 0.65f, "SmashSwing");
}

std::shared_ptr<const engine::AudioClip> WeaponPickup() {
    auto clink = [](float hz) {
        Buffer n = Render(
            {.frequency = hz,
             .duration = 0.22f,
             .volume = 0.6f,
             .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.25f, .release = 0.1f}});
        // 2.76 is not a whole multiple of the note, so this short overtone rings like struck metal
        // instead of blending in as a harmonic.
        n.Mix(Render(
            {.frequency = hz * 2.76f,
             .duration = 0.1f,
             .volume = 0.18f,
             .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.1f, .release = 0.04f}}));
        return n;
    };
    Buffer b = clink(NoteFrequency(76));
    b.Mix(clink(NoteFrequency(83)), 0.08f);
    return Finish(std::move(b), 0.6f, "WeaponPickup");
}

std::shared_ptr<const engine::AudioClip> BlowLands() {
    // A soft thud with a rubbery pitch drop, and a squeak on top: a toy weapon connecting.
    Buffer b =
        Render({.frequency = 190,
                .endFrequency = 70,
                .duration = 0.2f,
                .volume = 0.9f,
                .envelope = {.attack = 0.002f, .decay = 0.07f, .sustain = 0.3f, .release = 0.08f}});
    b.Mix(Render({.wave = Wave::Noise,
                  .duration = 0.06f,
                  .volume = 0.4f,
                  .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f},
                  .lowPass = 1800,
                  .seed = 26}));
    b.Mix(
        Render({.wave = Wave::Triangle,
                .frequency = 1300,
                .endFrequency = 1900,
                .duration = 0.09f,
                .volume = 0.18f,
                .envelope = {.attack = 0.005f, .decay = 0.03f, .sustain = 0.5f, .release = 0.03f}}),
        0.03f);
    return Finish(std::move(b), 0.7f, "BlowLands");
}

}  // namespace content::sounds

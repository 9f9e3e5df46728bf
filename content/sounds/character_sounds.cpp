/*
 * Synthesises the contestants' sounds and registers them as audio configurations. The Make
 * functions mix rendered voices into a buffer and turn it into a clip; the public functions keep
 * that clip in a static, so each sound is rendered once, on first use. RegisterCharacterSounds
 * ties the public functions to asset paths and calls them from the loaders, so registering renders
 * nothing by itself.
 */
#include "content/sounds/character_sounds.h"

#include <fmt/format.h>

#include "engine/audio/synth.h"
#include "engine/scene/assets.h"
#include "framework/audio/audio_config.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// A padded toy foot on felt: a low thump with a little scuff of noise.
Buffer Step(float pitch, uint64_t seed) {
    // The pitch scales the thump alone: 1.0 falls from 130 to 70 Hz, 0.8 from 104 to 56. The scuff
    // keeps its band between 300 and 2400 Hz and varies by seed.
    Buffer b =
        Render({.frequency = 130 * pitch,
                .endFrequency = 70 * pitch,
                .duration = 0.09f,
                .volume = 0.55f,
                .envelope = {.attack = 0.002f, .decay = 0.03f, .sustain = 0.3f, .release = 0.05f}});
    b.Mix(Render({.wave = Wave::Noise,
                  .duration = 0.06f,
                  .volume = 0.25f,
                  .envelope = {.attack = 0.002f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f},
                  .lowPass = 2400,
                  .highPass = 300,
                  .seed = seed}));
    return b;
}

Clip MakeFootstepsLoop() {
    Buffer b = Buffer::Silence(0.6f);
    // The steps start at 0.02 and 0.32 in a loop of 0.6 seconds, so they are 0.3 apart across the
    // seam as well. Changing the length or one start alone makes the walk limp.
    b.MixWrapped(Step(1.0f, 3), 0.02f);
    // A lower pitch and another seed tell the second foot from the first.
    b.MixWrapped(Step(0.9f, 5), 0.32f);
    return ToLoopClip(std::move(b), "Footsteps");
}

Clip MakeJump() {
    Buffer b =
        Render({.wave = Wave::Triangle,
                .frequency = 220,
                .endFrequency = 720,
                .duration = 0.22f,
                .volume = 0.6f,
                .envelope = {.attack = 0.003f, .decay = 0.06f, .sustain = 0.55f, .release = 0.1f}});
    // The second voice sweeps from 110 to 360 Hz, exactly an octave under the first, and gives the
    // jump some body at less than half its volume.
    b.Mix(Render(
        {.frequency = 110,
         .endFrequency = 360,
         .duration = 0.18f,
         .volume = 0.25f,
         .envelope = {.attack = 0.003f, .decay = 0.05f, .sustain = 0.4f, .release = 0.08f}}));
    return ToClip(std::move(b), "Jump");
}

Clip MakeLand() {
    // A low footstep, with a longer tone under it that makes the landing heavier than a stride.
    Buffer b = Step(0.8f, 9);
    b.Mix(Render(
        {.frequency = 90,
         .endFrequency = 50,
         .duration = 0.16f,
         .volume = 0.45f,
         .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.3f, .release = 0.09f}}));
    return ToClip(std::move(b), "Land");
}

Clip MakeFall(int variant) {
    // A slide whistle falling away, with a wobble that grows as it goes.
    const float from = variant == 0 ? 1400.0f : 1100.0f;
    Buffer b =
        Render({.wave = Wave::Sine,
                .frequency = from,
                .endFrequency = from * 0.22f,
                .duration = 1.1f,
                .volume = 0.5f,
                .envelope = {.attack = 0.04f, .decay = 0.2f, .sustain = 0.8f, .release = 0.35f}});
    // A quiet overtone that starts at one and a half times the pitch, 2100 Hz for variant 0, and
    // stops 0.1 seconds before the main voice.
    b.Mix(Render({.wave = Wave::Triangle,
                  .frequency = from * 1.5f,
                  .endFrequency = from * 0.3f,
                  .duration = 1.0f,
                  .volume = 0.12f,
                  .envelope = {.attack = 0.05f, .decay = 0.2f, .sustain = 0.6f, .release = 0.3f}}));
    return ToClip(std::move(b), variant == 0 ? "Fall" : "Fall Low");
}

Clip MakeDeath() {
    // A hollow bonk, then a falling wah-wah as the figure flops.
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = 420,
                .endFrequency = 300,
                .duration = 0.08f,
                .volume = 0.45f,
                .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.3f, .release = 0.04f},
                .duty = 0.3f,
                .lowPass = 2200});
    // Four falling pitches in Hz, played in this order.
    const float notes[] = {392, 370, 349, 311};
    // The notes start at 0.12, 0.28, 0.44 and 0.60 seconds. The first three last 0.16, the same as
    // the spacing, so they join up; changing one number means changing the other. The last is held
    // for 0.5 and slides from 311 to about 218 Hz. The low pass closes from 1500 to 600 within
    // each note, which makes the "wah".
    for (int i = 0; i < 4; ++i)
        b.Mix(Render({.wave = Wave::Saw,
                      .frequency = notes[i],
                      .endFrequency = i == 3 ? notes[i] * 0.7f : 0,
                      .duration = i == 3 ? 0.5f : 0.16f,
                      .volume = 0.35f,
                      .envelope = {.attack = 0.01f,
                                   .decay = 0.04f,
                                   .sustain = 0.7f,
                                   .release = i == 3 ? 0.25f : 0.05f},
                      .lowPass = 1500,
                      .endLowPass = 600}),
              0.12f + i * 0.16f);
    return ToClip(std::move(b), "Death");
}

Clip MakeShot() {
    // A sharp crack of noise over a short low thump: a cork gun more than a cannon.
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.25f,
                .volume = 0.75f,
                .envelope = {.attack = 0.001f, .decay = 0.04f, .sustain = 0.25f, .release = 0.15f},
                .lowPass = 6000,
                .endLowPass = 900,
                .seed = 17});
    // The thump drops from 160 to 45 Hz and stops 0.05 seconds before the noise.
    b.Mix(Render(
        {.frequency = 160,
         .endFrequency = 45,
         .duration = 0.2f,
         .volume = 0.6f,
         .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.4f, .release = 0.12f}}));
    return ToClip(std::move(b), "Shot");
}

Clip MakeHit() {
    // Darker than the shot: the noise starts at a cutoff of 1800 Hz and has a softer attack.
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.22f,
                .volume = 0.6f,
                .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.3f, .release = 0.12f},
                .lowPass = 1800,
                .endLowPass = 500,
                .seed = 23});
    // A falling tone gives the blow a pitch, which the noise alone lacks.
    b.Mix(Render(
        {.wave = Wave::Triangle,
         .frequency = 300,
         .endFrequency = 120,
         .duration = 0.15f,
         .volume = 0.35f,
         .envelope = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.4f, .release = 0.08f}}));
    return ToClip(std::move(b), "Hit");
}

}  // namespace

Clip FootstepsLoop() {
    // Initialised on the first call, and the language makes that happen once even if two threads
    // arrive together.
    static const Clip s_clip = MakeFootstepsLoop();
    return s_clip;
}
Clip Footstep() {
    // The same step as the first in the loop, pitch and seed included, as a clip that plays once.
    static const Clip s_clip = ToClip(Step(1.0f, 3), "Footstep");
    return s_clip;
}
Clip Jump() {
    static const Clip s_clip = MakeJump();
    return s_clip;
}
Clip Land() {
    static const Clip s_clip = MakeLand();
    return s_clip;
}
Clip Fall(int variant) {
    // The first call renders both variants, whichever was asked for. A variant other than 0 gives
    // the low one, so the index can't leave the array.
    static const Clip s_clips[] = {MakeFall(0), MakeFall(1)};
    return s_clips[variant == 0 ? 0 : 1];
}
Clip Death() {
    static const Clip s_clip = MakeDeath();
    return s_clip;
}
Clip Shot() {
    static const Clip s_clip = MakeShot();
    return s_clip;
}
Clip Hit() {
    static const Clip s_clip = MakeHit();
    return s_clip;
}

std::string CharacterSoundPath(std::string_view name) {
    // "Jump" becomes "Audio/Characters/Jump". Players and the registration should both come
    // through here so that the paths agree.
    return fmt::format("Audio/Characters/{}", name);
}

void RegisterCharacterSounds(engine::Assets& assets) {
    // Plain function pointers do for the clips, since a lambda without captures converts to one;
    // that is how the two falls bind their variant.
    const struct {
        const char* name;
        Clip (*clip)();
        bool placed;  // heard from where the contestant is
    } sounds[] = {
        {"Footsteps", FootstepsLoop, true},
        {"Footstep", Footstep, true},
        {"Jump", Jump, true},
        {"Land", Land, true},
        {"Fall", [] { return Fall(0); }, true},
        {"FallLow", [] { return Fall(1); }, true},
        {"Death", Death, false},
        {"Shot", Shot, false},
        {"Hit", Hit, true},
    };
    // The loader copies its row, because the table is a local that is gone by the time an asset is
    // loaded.
    for (const auto& s : sounds)
        assets.RegisterAsset<DIderazodu::AudioConfig>(CharacterSoundPath(s.name), [s] {
            auto config = std::make_unique<DIderazodu::AudioConfig>();
            // The clip is rendered or fetched here, when the configuration is built.
            config->Construct(s.clip());
            // Death and Shot are the two that aren't placed, so they play without a position.
            config->_is3D = s.placed;
            config->_distance = {2, 25};
            return config;
        });
}

}  // namespace content::sounds

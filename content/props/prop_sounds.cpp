/*
 * Synthesises the props' sounds from layered waves and keeps the finished clips. A helper renders
 * each buffer, and the public function wraps it as a clip on first request, then returns the
 * stored one. Glass and creaks keep one clip per variant; the zap has just one.
 */
#include "content/props/prop_sounds.h"

#include <array>

#include "engine/audio/synth.h"

namespace content::sounds {

using namespace engine::synth;

namespace {

// A bright noise crash with falling glassy pings over it, a little different for each variant.
Buffer Shatter(int variant) {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.45f,
                .volume = 0.55f,
                .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.3f, .release = 0.3f},
                .lowPass = 9000,
                .endLowPass = 2500,
                .highPass = 1800,
                .seed = static_cast<uint64_t>(11 + variant)});
    const std::array<float, 5> pings = {2637, 3136, 3520, 2349, 4186};
    for (int i = 0; i < 5; ++i) {
        // The variant rotates the list: variant 0 starts at 2637 Hz, variant 1 at 3136 Hz and ends
        // on 2637 Hz. All five pings are heard in each.
        const float hz = pings[static_cast<size_t>((i + variant) % 5)];
        // Pings start 0.045 s apart, from 0.015 to 0.195 s. The last ends at 0.355 s, inside the
        // 0.45 s crash.
        b.Mix(
            Render(
                {.wave = Wave::Triangle,
                 .frequency = hz,
                 .endFrequency = hz * 0.97f,
                 .duration = 0.16f,
                 .volume = 0.18f,
                 .envelope = {.attack = 0.001f, .decay = 0.03f, .sustain = 0.2f, .release = 0.1f}}),
            0.015f + 0.045f * static_cast<float>(i));
    }
    return b;
}

Buffer CreakOf(int step) {
    // A woody groan that bends up, higher for each step along the run.
    const float hz = 140.0f * (1 + 0.25f * static_cast<float>(step));
    // The steps start at 140, 175 and 210 Hz, and each bends up by 35 percent, so step 0 ends at
    // 189 Hz.
    return Render({.wave = Wave::Saw,
                   .frequency = hz,
                   .endFrequency = hz * 1.35f,
                   .duration = 0.22f,
                   .volume = 0.35f,
                   .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.1f},
                   .lowPass = 1200});
}

Buffer Zap() {
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = 220,
                .endFrequency = 1760,
                .duration = 0.3f,
                .volume = 0.3f,
                .envelope = {.attack = 0.005f, .decay = 0.05f, .sustain = 0.6f, .release = 0.15f},
                .duty = 0.3f,
                .lowPass = 3000});
    // A second tone falls an octave against the three-octave rise. Starting 0.05 s late and
    // lasting 0.25 s, it ends with the first at 0.3 s.
    b.Mix(
        Render({.frequency = 880,
                .endFrequency = 440,
                .duration = 0.25f,
                .volume = 0.2f,
                .envelope = {.attack = 0.002f, .decay = 0.04f, .sustain = 0.5f, .release = 0.12f}}),
        0.05f);
    return b;
}

}  // namespace

std::shared_ptr<const engine::AudioClip> GlassShatter(int variant) {
    static std::array<std::shared_ptr<const engine::AudioClip>, 3> clips;
    // The index must be 0 to 2: at() throws for anything else, and a negative number becomes a
    // huge index and throws too.
    auto& clip = clips.at(static_cast<size_t>(variant));
    if (!clip) clip = ToClip(Shatter(variant), "Glass Shatter");
    return clip;
}

std::shared_ptr<const engine::AudioClip> Creak(int step) {
    static std::array<std::shared_ptr<const engine::AudioClip>, 3> clips;
    auto& clip = clips.at(static_cast<size_t>(step));
    if (!clip) clip = ToClip(CreakOf(step), "Creak");
    return clip;
}

std::shared_ptr<const engine::AudioClip> TeleportZap() {
    static std::shared_ptr<const engine::AudioClip> clip = ToClip(Zap(), "Teleport Zap");
    return clip;
}

}  // namespace content::sounds

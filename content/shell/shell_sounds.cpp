/*
 * Synthesises four of the shell's clips from layered waves and publishes eight named sounds as
 * audio configurations. A clip function renders on its first call and shares the result
 * afterwards. RegisterShellSounds ties names to clip functions, then registers the FactoryAudio
 * asset, whose loader finds the configurations again by those names. The names are therefore the
 * only link between the two halves.
 */
#include "content/shell/shell_sounds.h"

#include <string>

#include "content/sounds/effects.h"
#include "engine/audio/synth.h"
#include "engine/scene/assets.h"
#include "framework/audio/audio_config.h"
#include "game/shell/config/config_asset.h"
#include "game/shell/config/factory_audio.h"

namespace content::shell {

namespace {

using namespace engine::synth;
using Clip = std::shared_ptr<const engine::AudioClip>;

// A triangle tone falling from 1500 to 1100 is the body; the noise mixed over it lasts a quarter
// as long, 0.015 against 0.06, and so colours only the start.
Clip MakeTick() {
    Buffer b =
        Render({.wave = Wave::Triangle,
                .frequency = 1500,
                .endFrequency = 1100,
                .duration = 0.06f,
                .volume = 0.6f,
                .envelope = {.attack = 0.001f, .decay = 0.02f, .sustain = 0.2f, .release = 0.03f}});
    b.Mix(
        Render({.wave = Wave::Noise,
                .duration = 0.015f,
                .volume = 0.25f,
                .envelope = {.attack = 0.001f, .decay = 0.005f, .sustain = 0.2f, .release = 0.008f},
                .highPass = 2500}));
    return ToClip(std::move(b), "Tick");
}

// The noise darkens as its low-pass closes from 4200 to 600, while the tone mixed under it drops
// from 140 to 45 for the thump.
Clip MakeGun() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.32f,
                .volume = 0.7f,
                .envelope = {.attack = 0.001f, .decay = 0.06f, .sustain = 0.25f, .release = 0.2f},
                .lowPass = 4200,
                .endLowPass = 600,
                .seed = 7});
    b.Mix(Render(
        {.frequency = 140,
         .endFrequency = 45,
         .duration = 0.28f,
         .volume = 0.8f,
         .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.3f, .release = 0.15f}}));
    return ToClip(std::move(b), "Gun");
}

// Here the low-pass opens, from 2000 to 7000, so the noise brightens as it goes. The attack of
// 0.03, against the gun's 0.001, makes it swell instead of crack.
Clip MakeSlash() {
    Buffer b =
        Render({.wave = Wave::Noise,
                .duration = 0.22f,
                .volume = 0.5f,
                .envelope = {.attack = 0.03f, .decay = 0.05f, .sustain = 0.5f, .release = 0.12f},
                .lowPass = 2000,
                .endLowPass = 7000,
                .highPass = 900,
                .seed = 11});
    b.Mix(
        Render({.wave = Wave::Triangle,
                .frequency = 2400,
                .endFrequency = 1500,
                .duration = 0.12f,
                .volume = 0.15f,
                .envelope = {.attack = 0.005f, .decay = 0.03f, .sustain = 0.3f, .release = 0.07f}}),
        0.06f);
    return ToClip(std::move(b), "Slash");
}

// The rise from 330 to 470 gives the cue its calling tone, and a short, high noise puts a breath
// at its front.
Clip MakeVoice() {
    Buffer b =
        Render({.wave = Wave::Square,
                .frequency = 330,
                .endFrequency = 470,
                .duration = 0.22f,
                .volume = 0.45f,
                .envelope = {.attack = 0.01f, .decay = 0.05f, .sustain = 0.6f, .release = 0.08f},
                .duty = 0.4f,
                .lowPass = 1800});
    b.Mix(Render({.wave = Wave::Noise,
                  .duration = 0.05f,
                  .volume = 0.12f,
                  .envelope = {.attack = 0.003f, .decay = 0.02f, .sustain = 0.3f, .release = 0.02f},
                  .highPass = 3000}));
    return ToClip(std::move(b), "Voice");
}

// The loader captures the function pointer by value and calls it only when it runs, so the clip is
// not asked for at this point.
void RegisterSound(engine::Assets& assets, const std::string& name, Clip (*make)()) {
    assets.RegisterAsset<DIderazodu::AudioConfig>("Audio/" + name, [make] {
        auto config = std::make_unique<DIderazodu::AudioConfig>();
        config->Construct(make());
        return config;
    });
}

// Uses the same "Audio/" prefix as RegisterSound, so both must be given the same name.
Game::FactoryAudio::Sound Sound(const std::string& name) {
    return Game::LoadConfigAsset<DIderazodu::AudioConfig>("Audio/" + name);
}

}  // namespace

// The static is filled by the first call and shared by later ones; the language runs the
// initialiser once even when threads meet here. The three functions below work the same way.
Clip TickSound() {
    static const Clip s_clip = MakeTick();
    return s_clip;
}
Clip GunSound() {
    static const Clip s_clip = MakeGun();
    return s_clip;
}
Clip SlashSound() {
    static const Clip s_clip = MakeSlash();
    return s_clip;
}
Clip VoiceSound() {
    static const Clip s_clip = MakeVoice();
    return s_clip;
}

// WinMinigame and WinChallenge both play sounds::Win but are separate configurations, so one can
// be given another clip without touching the other.
void RegisterShellSounds(engine::Assets& assets) {
    RegisterSound(assets, "UIButtonClick", sounds::Click);
    RegisterSound(assets, "Countdown", TickSound);
    RegisterSound(assets, "WinMinigame", sounds::Win);
    RegisterSound(assets, "LoseMinigame", sounds::Lose);
    RegisterSound(assets, "WinChallenge", sounds::Win);
    RegisterSound(assets, "Gun", GunSound);
    RegisterSound(assets, "Slash", SlashSound);
    RegisterSound(assets, "Voice", VoiceSound);
    // Comes after the eight configurations, because its loader looks them up. A name changed above
    // has to change here too.
    assets.RegisterAsset<Game::FactoryAudio>(Game::FactoryAudio::ResourcePath(), [] {
        auto f = std::make_unique<Game::FactoryAudio>();
        f->_sfxUIButtonClick = Sound("UIButtonClick");
        f->_sfxCountdown = Sound("Countdown");
        f->_sfxWinMinigame = Sound("WinMinigame");
        f->_sfxLoseMinigame = Sound("LoseMinigame");
        f->_sfxWinChallenge = Sound("WinChallenge");
        f->_sfxGun = Sound("Gun");
        f->_sfxSlash = Sound("Slash");
        f->_sfxVoice = Sound("Voice");
        return f;
    });
}

}  // namespace content::shell

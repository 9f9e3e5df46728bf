#include "sdk/common/sound_manager.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"

namespace TavrinCommon {

namespace {

engine::PreferenceStore& Prefs() { return engine::Device::Current().preferences(); }

}  // namespace

void Sound::OnCreate() {
    audioSound = gameObject().GetComponent<engine::AudioSource>();
    if (auto* source = audioSound.Get()) startVolumn = source->_volume;
}

void Sound::Play() {
    engine::AudioSource* source = audioSound.Get();
    if (isMusic) {
        SoundManager::OnMusic(SoundManager::onMusic);
        if (source) source->Play();
        return;
    }
    if (SoundManager::onSound && source) source->Play();
}

void Sound::Stop() {
    if (auto* source = audioSound.Get()) source->Stop();
}

void Sound::ResetVolumn() { SetVolumn(startVolumn); }

void Sound::SetVolumn(float volumn) {
    if (auto* source = audioSound.Get()) source->_volume = volumn;
}

void SoundManager::OnCreate() {
    INSTANCE = this;
    world().DontDestroyOnLoad(gameObject());
    onVibration = Prefs().GetInt("onVibration", 1) == 1;
    onSound = Prefs().GetInt("onSound", 1) == 1;
    onMusic = Prefs().GetInt("onMusic", 1) == 1;
    for (Sound* sound : gameObject().GetComponentsInChildren<Sound>()) {
        const std::string& name = sound->gameObject().name();
        if (dicSound.contains(name)) {
            engine::log::Warning("Sound exist: {}", name);
            break;
        }
        dicSound.emplace(name, sound);
        if (sound->isMusic) listMusic.emplace_back(sound);
    }
}

void SoundManager::Play(const std::string& name) {
    SoundManager* manager = INSTANCE.Get();
    if (!manager) return;
    auto it = manager->dicSound.find(name);
    if (it != manager->dicSound.end())
        if (Sound* sound = it->second.Get()) sound->Play();
}

void SoundManager::Stop(const std::string& name) {
    SoundManager* manager = INSTANCE.Get();
    if (!manager) return;
    auto it = manager->dicSound.find(name);
    if (it != manager->dicSound.end())
        if (Sound* sound = it->second.Get()) sound->Stop();
}

void SoundManager::OnSound(bool on) {
    onSound = on;
    Prefs().SetInt("onSound", on ? 1 : 0);
}

void SoundManager::OnVibration(bool on) {
    onVibration = on;
    Prefs().SetInt("onVibration", on ? 1 : 0);
}

void SoundManager::OnMusic(bool on) {
    onMusic = on;
    Prefs().SetInt("onMusic", on ? 1 : 0);
    if (SoundManager* manager = INSTANCE.Get())
        for (auto& music : manager->listMusic)
            if (Sound* sound = music.Get()) sound->SetVolumn(on ? sound->startVolumn : 0);
}

void BtnOnOffSound::Start() {
    btnClick = gameObject().GetComponent<engine::Button>();
    if (auto* button = btnClick.Get()) button->onClick.Connect(this, [this] { Click(); });
    Show();
}

void BtnOnOffSound::Click() {
    if (sound) SoundManager::OnSound(!SoundManager::onSound);
    if (music) SoundManager::OnMusic(!SoundManager::onMusic);
    if (vibration) SoundManager::OnVibration(!SoundManager::onVibration);
    Show();
}

bool BtnOnOffSound::State() const {
    bool state = false;
    if (sound) state = SoundManager::onSound;
    if (music) state = SoundManager::onMusic;
    if (vibration) state = SoundManager::onVibration;
    return state;
}

void BtnOnOffSound::Show() {
    const bool on = State();
    if (auto* o = bodyOn.Get()) o->SetActive(on);
    if (auto* o = bodyOff.Get()) o->SetActive(!on);
}

}  // namespace TavrinCommon

/*
 * Plays configured sounds on pooled objects. AudioManager::Play takes a free object or creates
 * one, and AudioScript::Play sets up its source and, for a one-shot, a timer that ends in Stop.
 * Stop hands the object to ReturnPool, which deactivates it for the next Take. The m_free flag,
 * shared by both classes, keeps an object from entering the pool twice.
 */
#include "framework/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/type_name.h"
#include "engine/tween/tweens.h"

namespace DIderazodu {

AudioScript* AudioManager::Play(const AudioConfig& config, bool loop) {
    if (!config._clip) return nullptr;
    AudioManager* manager = Instance();
    if (!manager) return nullptr;
    AudioScript& script = manager->Take();
    script.Play(config, loop);
    return &script;
}

void AudioManager::ReturnPool(AudioScript& audioScript) {
    if (audioScript.m_free || IsDestroyed()) return;
    AudioManager* manager = Instance();
    if (!manager) return;
    audioScript.m_free = true;
    audioScript.gameObject().SetActive(false);
    // A full pool leaves the object inactive and marked free, but holds no reference to it for
    // reuse.
    if (manager->_pool.size() < kPoolMaxFree) manager->_pool.emplace_back(&audioScript);
}

void AudioManager::OnCreate() {
    MonoSingleton::OnCreate();
    _pool.reserve(kPoolCapacity);
}

AudioScript& AudioManager::Take() {
    while (!_pool.empty()) {
        AudioScript* script = _pool.back().Get();
        _pool.pop_back();
        if (!script) continue;  // destroyed while free
        script->m_free = false;
        script->gameObject().SetActive(true);
        return *script;
    }
    engine::GameObject& object =
        world().CreateObject(engine::DottedName(engine::TypeName<AudioScript>()));
    // Added before the AudioScript, which looks the source up on its own object.
    object.AddComponent<engine::AudioSource>();
    return object.AddComponent<AudioScript>();
}

void AudioScript::OnCreate() { _audioSource = gameObject().GetComponent<engine::AudioSource>(); }

engine::AudioSource& AudioScript::audioSource() {
    if (!_audioSource) _audioSource = gameObject().GetComponent<engine::AudioSource>();
    return *_audioSource;
}

void AudioScript::Start() {
    if (AudioManager* manager = AudioManager::Instance())
        transformCached().SetParent(&manager->transform(), true);
    // Both volumes are followed, since a pooled object may play music one time and a sound effect
    // the next; ApplyVolume picks the one that counts.
    AudioManager::volumeSound.eventValueChanged.Add(
        Delegate<float>::Bind<&AudioScript::OnVolumeChanged>(this));
    AudioManager::volumeMusic.eventValueChanged.Add(
        Delegate<float>::Bind<&AudioScript::OnVolumeChanged>(this));
}

void AudioScript::OnDestroy() {
    KillTween();
    AudioManager::volumeSound.eventValueChanged.Remove(
        Delegate<float>::Bind<&AudioScript::OnVolumeChanged>(this));
    AudioManager::volumeMusic.eventValueChanged.Remove(
        Delegate<float>::Bind<&AudioScript::OnVolumeChanged>(this));
}

void AudioScript::Play(const AudioConfig& config, bool loop) {
    m_free = false;
    _config = &config;
    engine::AudioSource& source = audioSource();
    source._clip = config._clip;
    source._loop = loop;
    source._minDistance = config._distance.x;
    source._maxDistance = config._distance.y;
    source._spatialBlend = config._is3D ? 1.0f : 0.0f;
    ApplyVolume();
    source.Play();
    // A timer left from an earlier one-shot would otherwise stop the new sound partway through.
    KillTween();
    if (loop) return;
    // In game time: at time scale 0 the object stays out of the pool until time moves again.
    _tween = engine::Tweens::DelayedCall(config._clip->length(), [this] { Stop(); });
}

void AudioScript::Stop() {
    // A free object may already wait in the pool, so a second Stop must not touch it.
    if (AudioManager::IsDestroyed() || m_free) return;
    KillTween();
    audioSource().Stop();
    AudioManager::ReturnPool(*this);
}

void AudioScript::ApplyVolume() {
    if (!_config) return;
    const float global = _config->_type == AudioType::Music ? AudioManager::volumeMusic.value()
                                                            : AudioManager::volumeSound.value();
    // A scale of 0.5 under a global volume of 0.4 plays at 0.2; a product of 0 or less mutes the
    // source and sets its volume to 0.
    const float v = _config->_volumeScale * global;
    engine::AudioSource& source = audioSource();
    source._mute = v <= 0;
    source._volume = std::max(v, 0.0f);
}

void AudioScript::KillTween() {
    if (_tween) _tween.Kill();
    _tween = {};
}

}  // namespace DIderazodu

// AudioScript: one pooled sound object. It plays a configured sound with its 3D settings and
// volume, follows the global music and sound volumes while it lives, and goes back to the pool
// when a one-shot clip has had its time (in game time) or when it is stopped.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace DIderazodu {

class AudioScript final : public MonoCached {
public:
    void Play(const AudioConfig& config, bool loop);
    // Stops now and goes back to the pool; on an object that is already free, nothing.
    void Stop();

    engine::AudioSource& audioSource();
    const AudioConfig* config() const { return _config.Get(); }
    // In the pool (or let go by a full one), not playing for anyone.
    bool isFree() const { return m_free; }

    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    friend class AudioManager;
    void ApplyVolume();
    void OnVolumeChanged(float) { ApplyVolume(); }
    void KillTween();

    engine::Ref<const AudioConfig> _config;
    engine::Ref<engine::AudioSource> _audioSource;
    engine::Tween _tween;  // the end timer of a one-shot sound
    bool m_free = false;
};

}  // namespace DIderazodu

// A platform that fades out when a contestant lands on it, vanishes, and comes back after a
// delay. Each touch plays the next of its creak sounds; the count is shared by every fading
// platform, so a run across several of them walks up the list.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"
#include "game/characters/character_collidable.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Game {

class PlatformFade final : public DIderazodu::MonoCached, public ICharacterCollidable {
public:
    static inline int s_triggerIndex = 0;

    engine::Ref<engine::MeshRenderer> _renderer;
    float _fadeDuration = 0.75f;  // seconds
    float _appearDelay = 2;       // seconds hidden
    std::vector<engine::Ref<const DIderazodu::AudioConfig>> _sfxTrigger;
    engine::Tween _tween;  // the running fade, or the wait to come back
    std::shared_ptr<engine::Material> _materialOrigin;

    void OnFadeComplete();

    void OnCollisionEnterFunc(Character& character) override;
    void OnCollisionExitFunc(Character&) override {}
    void OnTriggerEnterFunc(Character&) override {}
    void OnTriggerExitFunc(Character&) override {}

    void Start() override;
    void OnDestroy() override;
};

}  // namespace Game

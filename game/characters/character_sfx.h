// A contestant's footsteps and jump sound: the footstep loop plays (its source switched on) only
// while the contestant walks on stable ground faster than a threshold.
#pragma once

#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"
#include "framework/audio/audio_script.h"
#include "framework/core/mono_cached.h"

namespace Game {

class CharacterKC;

class CharacterSfx final : public DIderazodu::MonoCached {
public:
    engine::Ref<const DIderazodu::AudioConfig> _sfxFootsteps;  // a loop
    engine::Ref<const DIderazodu::AudioConfig> _sfxJump;
    float _footstepThreshold = 0.5f;  // metres per second of the contestant's own speed

    void PlayJump();
    // Ends the footstep loop and gives its sound object back to the pool.
    void StopFootSteps();
    bool footstepsAudible() const;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<CharacterKC> _kinematicController;
    engine::Ref<DIderazodu::AudioScript> _asFootsteps;
};

}  // namespace Game

// Kills a contestant that falls too far: more than a threshold below the height at which it last
// stood on stable ground or held a ladder. A fall kills once; a revive re-arms it.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"

namespace Game {

class Character;

class CharacterFallDetector final : public DIderazodu::MonoCached {
public:
    float _threshold = 10;  // metres below the last firm footing
    std::vector<engine::Ref<const DIderazodu::AudioConfig>> sfx;  // falling screams
    bool isKill = false;                                          // this fall already killed

    // One of the falling sounds, at random.
    void FallingSfx();
    float groundY() const { return _groundY; }

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnRevive();

    engine::Ref<Character> _character;
    float _groundY = 0;  // metres
};

}  // namespace Game

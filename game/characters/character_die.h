// Turns a contestant's death into the death pose, a death sound and a still body, and on revive
// clears a leftover ragdoll and shows the model again.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_config.h"

namespace engine {
class GameObject;
}

namespace Game {

class Character;

class CharacterDie final : public engine::Component {
public:
    std::vector<engine::Ref<const DIderazodu::AudioConfig>> _sfx;  // death cries, one at random
    engine::Ref<engine::GameObject> _objRagdoll;                   // removed on revive

    void Start() override;
    void OnDestroy() override;

private:
    void OnDie();
    void OnRevive();
    engine::GameObject* PlayerControls() const;

    engine::Ref<Character> _character;
    engine::Ref<engine::GameObject> _objRootCached;
    bool m_hidControls = false;
};

}  // namespace Game

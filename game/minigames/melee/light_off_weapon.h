// LightOff_Weapon: one weapon as it lies on a pick-up point, and the record of what it does in a
// hand: its kind (which picks the swing), the player's sound and damage with it, and the reach,
// opening and pace that the holder's vision cone takes. A floor model turns slowly on its pad.
#pragma once

#include "engine/core/ref.h"
#include "framework/audio/audio_config.h"
#include "framework/core/mono_cached.h"
#include "game/characters/weapon.h"

namespace Game {

class LightOff_Weapon final : public DIderazodu::MonoCached {
public:
    int id = 0;  // a label; lookups go by position in the lists, not by this
    Weapon type = Weapon::Slash;
    engine::Ref<DIderazodu::AudioConfig> attackSfx;  // played at each of a player's strikes
    float damage = 1;                                // a player's strike, before the booster
    float radius = 2.5f;                             // metres of reach while held
    float angle = 120;                               // degrees, the cone's full opening while held
    float speed = 1;                                 // seconds between two attacks
    float _spinSpeed = 0;  // degrees a second the floor model turns about up; 0 stands still

    void Update() override;
};

}  // namespace Game

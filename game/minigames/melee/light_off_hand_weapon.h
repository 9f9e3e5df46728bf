// LightOff_HandWeapon: the in-hand weapon models of one fighter, one for each weapon id in the
// shared order, of which at most one shows.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "framework/core/mono_cached.h"

namespace Game {

class LightOff_HandWeapon final : public DIderazodu::MonoCached {
public:
    std::vector<engine::Ref<engine::GameObject>> weapon;  // by weapon id

    // Hides every model, then shows model i (none for an id out of the list, -1 included).
    void SetWeapon(int i);
};

}  // namespace Game

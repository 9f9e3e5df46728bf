// Numbers and names that scenes and art agree on: the build indices of the home and lobby scenes
// and the tag of lethal ground.
#pragma once

#include <string_view>

namespace Game {

struct GameConstants {
    static constexpr int sceneHome = 1;
    static constexpr int sceneLobby = 2;
    static const std::string_view tagKill;  // ground that kills; NPCs jump over it
};

}  // namespace Game

// Numbers and names that scenes and art agree on: the build indices of the home and lobby scenes
// and the tag of lethal ground.
#pragma once

#include <string_view>

namespace Game {

struct GameConstants {
    static constexpr int sceneHome = 1;
    static constexpr int sceneLobby = 2;
    static constexpr int sceneTheFloorIsLava = 3;  // not loaded by index
    static const std::string_view tagKill;         // ground that kills; NPCs jump over it
};

struct Constant {
    static constexpr std::string_view tagPlayer = "Player";
};

}  // namespace Game

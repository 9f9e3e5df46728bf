// What every mini-game arena has besides its own set: the sun, the sky and its fog, the player's
// contestant with its cameras and on-screen controls, the game's HUD view, the start booster and
// the shell's result screens. A scene's file calls BuildArena once and is then about its own set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/palette.h"
#include "engine/core/maths.h"
#include "game/minigames/pattern/mini_game_master.h"

namespace engine {
class GameObject;
}
namespace Game {
class Character;
class CharacterSkinConfig;
class Player;
}  // namespace Game

namespace content {

struct ArenaLook {
    uint32_t sky = palette::kSky;           // the sky's colour, lighter toward the horizon
    uint32_t ground = palette::kSunflower;  // the colour the ground throws back as ambient
    engine::Vec3 sunAngles{48, 35, 0};      // degrees: from the front left, shadows to the side
    float fogStart = 45;                    // metres
    float fogEnd = 150;                     // metres
};

struct ArenaSetup {
    std::string hud;  // the game's HUD view
    Game::BoosterType booster = Game::BoosterType::Null;
    engine::Vec3 playerStart{0};
    float playerYaw = 0;  // degrees about up; 0 faces +z
    ArenaLook look;
};

struct Arena {
    Game::Player* player = nullptr;
    Game::Character* character = nullptr;  // the player's character node
};

// The sky, the ambient light, the fog and a shadowed sun of that look.
void LightTheSky(const ArenaLook& look);

// The contestant skins for NPCs to wear.
std::vector<const Game::CharacterSkinConfig*> ContestantLooks();

// Lights the scene, brings in the player at its start and fills in the master's views, player and
// booster.
Arena BuildArena(const ArenaSetup& setup, Game::MiniGameMaster& master);

}  // namespace content

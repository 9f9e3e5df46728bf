// The game's mini-games and seasons as the catalogue lists them. Every mini-game has a record;
// only those whose scene ("MiniGame_<Game>") is in the catalogue are offered, in free play and in
// the seasons, so a mini-game appears the moment its scene is registered.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/config/mini_game_config.h"

namespace engine {
class Engine;
class SceneManager;
}  // namespace engine

namespace content::shell {

struct MiniGameEntry {
    int id;
    std::string_view game;   // "RedLightGreenLight": the scene is "MiniGame_<game>"
    std::string_view title;  // as free play shows it
    Game::MiniGameType type;
    int season;  // the season whose run plays it
};

// All twenty-one, by id.
std::span<const MiniGameEntry> MiniGameEntries();

std::string MiniGameScene(std::string_view game);       // "MiniGame_<game>"
std::string MiniGameRecordPath(std::string_view game);  // "MiniGames/<game>"
std::string SeasonPath(int season);                     // "Seasons/Season<n>"

// The ids of the mini-games whose scenes the catalogue holds, in id order.
std::vector<int> ListedMiniGameIds(const engine::SceneManager& scenes);

// The remote values that a run with no remote service starts from: every listed mini-game
// active. Other keys keep the services' defaults.
std::map<std::string, std::string> LocalRemoteValues(const engine::SceneManager& scenes);

// Registers the mini-game records, the seasons and the shell's configuration assets.
void RegisterShellConfig(engine::Engine& engine);

}  // namespace content::shell

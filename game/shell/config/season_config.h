// SeasonConfig: one season: the mini-games a contestant plays in order and those of the guard
// role. The records are shared by every scene, so the lobby's filtering of a list lasts for the
// rest of the run.
#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/assets.h"
#include "engine/ui/sprite.h"
#include "game/shell/config/mini_game_config.h"

namespace Game {

class SeasonConfig final : public engine::Asset {
public:
    using MiniGameList = std::vector<engine::Ref<MiniGameConfig>>;

    int _id = 0;
    std::string _title = "Season";
    MiniGameList _minigames;          // the contestant's games, in play order
    MiniGameList _roleGuarMinigames;  // the guard's; empty: the season has no guard role
    engine::Sprite _thumbnail;
    engine::Sprite _thumbnailIos, _thumbnailFake;  // held, not shown
    bool _isMostPlayed = false;
    bool _isLocked = false;

    int id() const { return _id; }
    const std::string& title() const { return _title; }
    MiniGameList& miniGames() { return _minigames; }
    const MiniGameList& miniGames() const { return _minigames; }
    MiniGameList& roleGuarMinigames() { return _roleGuarMinigames; }
    const MiniGameList& roleGuarMinigames() const { return _roleGuarMinigames; }
    const engine::Sprite& thumbnail() const { return _thumbnail; }
    const engine::Sprite& thumbnailIos() const { return _thumbnailIos; }
    const engine::Sprite& thumbnailFake() const { return _thumbnailFake; }
    bool isMostPlayed() const { return _isMostPlayed; }
    bool isLooked() const { return _isLocked; }

    // The ids of a list, in order; an empty list gives none.
    static std::vector<int> Ids(const MiniGameList& games) {
        std::vector<int> ids;
        ids.reserve(games.size());
        for (const auto& game : games)
            if (game) ids.push_back(game->id());
        return ids;
    }
};

}  // namespace Game

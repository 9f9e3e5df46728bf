// The home screen's panels: the season list, the role choice, free play and the skin shop, each a
// modal that an action of the screen opens.
#pragma once

#include "engine/ui/rect_transform.h"

namespace Game {
class MainManager;
class Shop;
}  // namespace Game

namespace content {

struct HomePanels {
    engine::GameObject* seasons = nullptr;
    engine::GameObject* role = nullptr;
    engine::GameObject* freePlay = nullptr;
    engine::GameObject* shop = nullptr;
    Game::Shop* shopList = nullptr;
};

HomePanels BuildHomePanels(engine::RectTransform& safeArea, Game::MainManager& manager);

}  // namespace content

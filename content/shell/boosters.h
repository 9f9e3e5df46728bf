// The boosters as the game offers them: one configuration a kind, the start-of-round offer, the
// popup of an in-game booster button and the buttons themselves, which a mini-game's HUD places
// by their template ("UI/BoosterButton/Speed").
#pragma once

#include <string>

#include "game/shell/boosters/booster_type.h"

namespace engine {
class Assets;
}

namespace content::shell {

inline constexpr const char* kBoosterOfferView = "Views/BoosterOffer";
inline constexpr const char* kBoosterPopUp = "UI/BoosterPopUp";

std::string BoosterConfigPath(Game::BoosterType type);  // "Boosters/Speed"
std::string BoosterButtonPath(Game::BoosterType type);  // "UI/BoosterButton/Speed"

void RegisterBoosters(engine::Assets& assets);

}  // namespace content::shell

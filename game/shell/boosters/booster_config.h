// BoosterConfig: one booster as the offer and the in-game buttons show it: its kind, title, text
// and icon, how long it lasts and the rewarded ad that the start offer asks for.
#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "engine/ui/sprite.h"
#include "game/shell/ads/ads_placement.h"
#include "game/shell/boosters/booster_type.h"

namespace Game {

class BoosterConfig final : public engine::Asset {
public:
    BoosterType _type = BoosterType::Null;
    std::string _boosterName;
    std::string _description;
    engine::Sprite _sprite;
    float _duration = 10;  // seconds an in-game booster lasts
    AdsPlacement _startPlacement = AdsPlacement::Unset;
    AdsPlacement _placement = AdsPlacement::Unset;  // held, not read
    std::string _model;                             // held, not read: a template path

    BoosterType type() const { return _type; }
    const std::string& boosterName() const { return _boosterName; }
    const std::string& description() const { return _description; }
    const engine::Sprite& sprite() const { return _sprite; }
    // An icon was given; without one a popup keeps its own.
    bool hasSprite() const { return _sprite.size.x > 0 && _sprite.size.y > 0; }
    float duration() const { return _duration; }
    AdsPlacement startPlacement() const { return _startPlacement; }
    AdsPlacement placement() const { return _placement; }
    const std::string& model() const { return _model; }
};

}  // namespace Game

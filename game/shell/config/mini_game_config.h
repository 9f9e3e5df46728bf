// MiniGameConfig: one mini-game's record: its identity, which the remote values switch on and off,
// its title and pictures in free play, and the scene that plays it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/assets.h"
#include "engine/ui/sprite.h"

namespace Game {

// Free play shows a progress bar only for the first four kinds.
enum class MiniGameType : int32_t {
    RedLightGreenLight = 0,
    Dalgona = 1,
    LightOff = 2,
    TugOfWar = 3,
    MarbleShooting = 4,
    GlassBridge = 5,
    Kraken = 6,
    Carousel = 7,
};

class MiniGameConfig final : public engine::Asset {
public:
    int _id = 0;
    MiniGameType _type = MiniGameType::RedLightGreenLight;
    std::string _title;
    engine::Sprite _thumbnail;
    engine::Sprite _thumbnailIos, _thumbnailFake;  // held, not shown
    bool _isMostPlayed = false;
    bool _isNew = false;
    std::string _sceneName;  // loaded by name: "MiniGame_<Game>"
    bool _isComingSoon = false;

    int id() const { return _id; }
    MiniGameType type() const { return _type; }
    const std::string& title() const { return _title; }
    const engine::Sprite& thumbnail() const { return _thumbnail; }
    const engine::Sprite& thumbnailIos() const { return _thumbnailIos; }
    const engine::Sprite& thumbnailFake() const { return _thumbnailFake; }
    bool isMostPlayed() const { return _isMostPlayed; }
    bool isNew() const { return _isNew; }
    const std::string& sceneName() const { return _sceneName; }
    bool isComingSoon() const { return _isComingSoon; }
};

}  // namespace Game

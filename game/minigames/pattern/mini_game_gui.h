// MiniGameGUI: the part of a mini-game's HUD view that the pattern drives: the message line (the
// countdown, the start line and hints), the clock line, the level label and the booster button
// shown when play starts. A game's HUD derives from it and adds its own parts.
#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"
#include "game/shell/ui/announcement.h"

namespace Game {

class MiniGameGUI : public DIderazodu::MonoCached {
public:
    engine::Ref<Announcement> _announcement;  // the message line
    engine::Ref<Announcement> _gameTime;      // the clock line
    engine::Ref<engine::Text> _level;         // "Level  N" in free play
    engine::Ref<engine::GameObject> _booster;

    Announcement* announcement() const { return _announcement.Get(); }
    Announcement* gameTime() const { return _gameTime.Get(); }
    engine::Text* level() const { return _level.Get(); }
    engine::GameObject* booster() const { return _booster.Get(); }

    // The text each line shows last; empty for an unset line.
    const std::string& message() const;
    const std::string& clock() const;
};

}  // namespace Game

// The game's command line, shared by the game and the playtest program.
#pragma once

#include <optional>
#include <string>

#include "engine/core/maths.h"

namespace app {

struct LaunchOptions {
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    engine::IVec2 size{1280, 720};  // window pixels
    bool fullscreen = false;
    bool window = true;  // false: headless, nothing drawn and nothing heard
    bool offscreen =
        false;  // a window through the offscreen driver, for pictures without a display
    bool virtualClock = false;     // frames on a clock that jumps, as fast as the machine allows
    std::optional<uint64_t> seed;  // none: the system's entropy
};

// "1280x720" to a size; none when it isn't one.
std::optional<engine::IVec2> ParseSize(const std::string& text);

}  // namespace app

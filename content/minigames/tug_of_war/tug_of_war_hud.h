// The tug of war's HUD view: the message line, the clock and the level, the how-to line, the
// rivals-down count, the pull meter with its band, the timing strip, the pull button (Space) and
// the in-game strength booster.
#pragma once

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kTugOfWarHud = "Views/TugOfWar_GUI";

void RegisterTugOfWarHud(engine::Assets& assets);

}  // namespace content

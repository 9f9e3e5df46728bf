// The HUD's message line and the race countdown, ready for any scene's canvas: big cream text
// outlined in ink, high in the middle, that never takes a touch.
#pragma once

namespace engine {
class Assets;
}

namespace content::shell {

inline constexpr const char* kAnnouncementTemplate = "UI/Announcement";
inline constexpr const char* kCountdownTemplate = "UI/Countdown";

void RegisterAnnouncements(engine::Assets& assets);

}  // namespace content::shell

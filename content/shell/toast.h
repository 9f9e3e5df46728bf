// The toast's template: a dark pill with a soft shadow, an info icon and one line of cream text,
// high in the middle of the screen. It never takes a touch.
#pragma once

namespace engine {
class Assets;
}

namespace content::shell {

inline constexpr const char* kToastTemplate = "UI/Toast";

void RegisterToast(engine::Assets& assets);

}  // namespace content::shell

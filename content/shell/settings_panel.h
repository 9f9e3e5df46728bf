// The settings panel that every scene carries: a gear button in the top right corner that opens
// music, sound and vibration switches, and outside the home scene a button home.
#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {
class Assets;
}

namespace content {

inline constexpr const char* kSettingsTemplate = "UI/Settings";

// The gear button and its panel, on a screen's safe area.
void BuildSettings(engine::RectTransform& safeArea);

// The same as a template of a screen canvas, for scenes that have no screen of their own.
void RegisterSettings(engine::Assets& assets);

}  // namespace content

// The full-screen backdrop that a view or a popup spreads behind itself: drawn right behind it,
// fading in with its opening, and when asked a tap target that closes it.
#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace DIderazodu {

struct Backdrop {
    engine::GameObject* object = nullptr;
    engine::UiImage* image = nullptr;
    engine::Tween fadeIn;  // from clear to the colour's alpha, linear
};

// Spawns "<name> Background" under `over`'s parent, at its sibling index, stretched over the
// parent. With onTap, a tap on it calls onTap (with the backdrop's button, so that it may turn it
// off).
Backdrop SpawnBackdrop(engine::GameObject& over, engine::Color color, float fadeSeconds,
                       std::function<void(engine::Button&)> onTap = {});

}  // namespace DIderazodu

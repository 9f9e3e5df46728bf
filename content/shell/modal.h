// A modal panel of the shell's screens: hidden until opened, it dims the screen behind it, pops in,
// and closes on its close button or a tap outside it.
#pragma once

#include <string>

#include "content/shell/ui_kit.h"

namespace content::ui {

struct Modal {
    engine::RectTransform* root = nullptr;   // the full-screen layer, inactive until opened
    engine::RectTransform* panel = nullptr;  // the panel's rectangle
    engine::RectTransform* body = nullptr;   // where the content goes
    engine::Button* close = nullptr;
};

// A modal of `size` over `screen`, with a ribbon title; closeable unless locked.
Modal MakeModal(engine::RectTransform& screen, std::string name, engine::Vec2 size,
                uint32_t ribbonColor, std::string title, bool closeable = true);

// Makes a button open (and pop in) a layer when clicked.
void OpensOnClick(engine::Button& button, engine::GameObject& layer);

}  // namespace content::ui

// A progress bar of the free-play list: a fill image and a "Progress: 45.6%" label, and the
// item part that shows either the bar or the complete mark.
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"

namespace Game {

class UIProgressBar final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::UiImage> _image;
    engine::Ref<engine::Text> _text;

    // progress 0..1; the label rounds the percentage to decimalPlace decimals, halves to even.
    void UpdateProgress(float progress, int decimalPlace);
    static std::string ProgressText(float progress, int decimalPlace);
};

class MiniGameSelectionItemProgress final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::GameObject> _objProgressIncomplete;  // holds a UIProgressBar
    engine::Ref<engine::GameObject> _objProgressComplete;

    void Hide();
    void Construct(float progress, int decimalPlace);
};

}  // namespace Game

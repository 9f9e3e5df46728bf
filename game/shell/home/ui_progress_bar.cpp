/*
 * Drives the free-play progress display. Construct clamps the progress and uses it to choose
 * between the complete mark and the bar, then hands it to UpdateProgress, which sets the fill and
 * has ProgressText build the label.
 */
#include "game/shell/home/ui_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Game {

std::string UIProgressBar::ProgressText(float progress, int decimalPlace) {
    decimalPlace = std::clamp(decimalPlace, 0, 6);  // beyond that a float has no digits left
    const double scale = std::pow(10.0, decimalPlace);
    // Scaling before rounding keeps the wanted decimals: 0.456 at one decimal becomes 456, then
    // 45.6. The input is not clamped here, so 1.2 would read 120%.
    const double p = std::nearbyint(static_cast<double>(progress) * 100 * scale) / scale;
    return fmt::format("Progress: {}%", static_cast<float>(p));
}

void UIProgressBar::UpdateProgress(float progress, int decimalPlace) {
    if (_image) _image->SetFillAmount(progress);
    if (_text) _text->SetText(ProgressText(progress, decimalPlace));
}

void MiniGameSelectionItemProgress::Hide() {
    if (_objProgressIncomplete) _objProgressIncomplete->SetActive(false);
    if (_objProgressComplete) _objProgressComplete->SetActive(false);
}

void MiniGameSelectionItemProgress::Construct(float progress, int decimalPlace) {
    // Values outside the range settle on an end, so -0.2 shows an empty bar and 1.3 the complete
    // mark.
    progress = std::clamp(progress, 0.0f, 1.0f);
    if (_objProgressComplete) _objProgressComplete->SetActive(progress >= 1);
    if (_objProgressIncomplete) {
        _objProgressIncomplete->SetActive(progress < 1);
        if (auto* bar = _objProgressIncomplete->GetComponent<UIProgressBar>())
            bar->UpdateProgress(progress, decimalPlace);
    }
}

}  // namespace Game

// The rating prompt: when it may show (never under the app-version switch or after a good
// rating, at most twice in an installation) and the view itself, whose good button opens the
// store's page and whose bad button only closes it.
#pragma once

#include "engine/ui/button.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view.h"

namespace Game {

class RatingHelper {
public:
    static constexpr int kMaxShows = 2;
    static bool CanShow();
    // Counts the show and opens the rating view, not waited for.
    static void Show();
};

class Rating final : public DIderazodu::MonoCached {
public:
    engine::Ref<engine::Button> _btnRateGood, _btnRateBad;
    engine::Ref<DIderazodu::View> _view;
    bool _isRated = false;

    void Start() override;
    void OnFocus(bool focused) override;
    void BtnRateGood_OnClick();
    void BtnRateBad_OnClick();
};

}  // namespace Game

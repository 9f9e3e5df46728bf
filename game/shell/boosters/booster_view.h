// The start-booster offer: a view with one item per booster, of which the mini-game's is shown.
// Half a second after it opens the game stands still; two seconds of real time later "no thanks"
// appears. Taking the item asks for its rewarded ad and closes the offer at once; the booster
// switches on if the ad is watched. Either answer resumes the game, once.
#pragma once

#include <vector>

#include "engine/async/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/mono_cached.h"
#include "framework/views/view.h"
#include "game/shell/boosters/booster_config.h"

namespace Game {

class BoosterView;

class BoosterItem final : public DIderazodu::MonoCached {
public:
    engine::Ref<BoosterConfig> _config;
    engine::Ref<DIderazodu::View> root;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::UiImage> _icon;
    engine::Ref<engine::Button> _button;

    // Shows the config's name, text and icon.
    void Init();
    void ClosePopUp();

    void OnCreate() override;
    void OnDestroy() override { _tween.Kill(); }

private:
    void OnTake();
    engine::Tween _tween;
};

class BoosterView final : public DIderazodu::MonoCached {
public:
    static constexpr float kPauseDelay = 0.5f;     // seconds of game time
    static constexpr float kNoThanksDelay = 2.0f;  // seconds of real time, after the pause

    std::vector<engine::Ref<BoosterItem>> _item;
    engine::Ref<engine::Button> nothanks;
    bool isBooster = false;

    // Hides every item of another type.
    void SetBooster(BoosterType type);
    // The first answer ends the offer's timing and resumes the game; later ones are refused.
    bool Answer();
    bool answered() const { return m_answered; }

    void OnCreate() override;
    // The timing starts when the offer shows: the view stack builds a view before it opens it.
    void OnEnable() override;
    void Start() override { isBooster = false; }

private:
    static engine::Task<> Timing(engine::Ref<BoosterView> self);
    void NoThanks();

    engine::Routine m_timing;
    bool m_timed = false;  // the timing has run to its end
    bool m_answered = false;
};

namespace BoosterHelper {
// Opens the offer for one booster type; Null opens nothing.
void BoosterStart(BoosterType type);
}  // namespace BoosterHelper

}  // namespace Game

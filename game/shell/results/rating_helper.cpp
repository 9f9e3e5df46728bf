/*
 * Limits and opens the rating prompt, and handles its buttons. The show count and the done flag
 * live in DataMaster, so they outlast the view.
 */
#include "game/shell/results/rating_helper.h"

#include "engine/async/scheduler.h"
#include "framework/device/app_store.h"
#include "framework/views/view_container.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_master.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {
// Takes the name by value so the detached coroutine owns it while the view opens.
engine::Task<> OpenRating(std::string view) { co_await DIderazodu::ViewHelper::PushAsync(view); }
}  // namespace

bool RatingHelper::CanShow() {
    if (Tavrin::RemoteConfig::CONFIG().IsUpAppVersion() || DataMaster::ratingDone()) return false;
    // Counts 0 and 1 allow a show; 2 does not.
    return DataMaster::ratingShowCount() < kMaxShows;
}

void RatingHelper::Show() {
    if (!CanShow()) return;
    DataMaster::SetRatingShowCount(DataMaster::ratingShowCount() + 1);
    DIderazodu::ViewContainer* container = DIderazodu::ViewContainer::Instance();
    if (!container) return;
    engine::StartDetached(*container, OpenRating(FactoryPrefab::ratingView()));
}

void Rating::Start() {
    _view = gameObject().GetComponent<DIderazodu::View>();
    if (_btnRateGood) _btnRateGood->onClick.Connect(this, [this] { BtnRateGood_OnClick(); });
    if (_btnRateBad) _btnRateBad->onClick.Connect(this, [this] { BtnRateBad_OnClick(); });
    DIderazodu::AppStore::AppStore::Init();
}

void Rating::OnFocus(bool focused) {
    // Closes the prompt when the app regains focus after the trip to the store.
    if (focused && _isRated && _view) _view->Close();
}

void Rating::BtnRateGood_OnClick() {
    if (_isRated) return;  // one trip to the store a prompt
    _isRated = true;
    // From here on CanShow refuses. The bad button leaves this flag alone, so the prompt may
    // return until the shows are used up.
    DataMaster::SetRatingDone(true);
    DIderazodu::AppStore::AppStore::Review();
    if (_view) _view->Close();
}

void Rating::BtnRateBad_OnClick() {
    if (_view) _view->Close();
}

}  // namespace Game

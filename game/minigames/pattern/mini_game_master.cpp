/*
 * Opens the HUD before a round and the result screen after it, in coroutines. ConstructStart
 * pushes the HUD, keeps its MiniGameGUI, announces it through PostConstructed and may then offer a
 * booster. SpawnResultView and Lose close the HUD and push their screen after a delay. The master
 * may be destroyed during a wait, so each coroutine holds a Ref to it and stops once that is
 * empty.
 */
#include "game/minigames/pattern/mini_game_master.h"

#include <fmt/format.h>

#include "engine/async/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "framework/views/view_container.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/shell/analytics/log_helper.h"
#include "game/shell/boosters/booster_view.h"
#include "game/shell/config/factory_prefab.h"
#include "game/shell/data/data_main_game.h"
#include "game/shell/startup/internet_check.h"
#include "sdk/remote_config.h"

namespace Game {

namespace {
// The analytics title of a round: the name of its scene.
std::string SceneTitle() { return engine::World::Current().activeScene().name(); }
}  // namespace

Player* MiniGameMaster::player() const { return _player.Get(); }

void MiniGameMaster::Start() {
    // Without a connection nothing is constructed: no HUD opens and the game is not told to start
    // its countdown.
    if (!InternetCheck::InternetConnected()) {
        InternetCheck::ShowInternet();
        return;
    }
    engine::Scheduler::Current().StartRoutine(*this, ConstructStart());
}

engine::Task<> MiniGameMaster::ConstructStart() {
    engine::Ref<MiniGameMaster> self(this);
    DIderazodu::View* view = co_await DIderazodu::ViewHelper::PushAsync(_viewGUI);
    if (!self || !view) co_return;
    m_guiView = view;
    _gui = view->gameObject().GetComponentInChildren<MiniGameGUI>(true);
    // The record counts wins, so a record of 0 reads as level 1.
    if (_gui && _gui->level() && !DataMainGame::isChallenge())
        _gui->level()->SetText(fmt::format("Level  {}", level() + 1));
    // Must come after _gui is set, because the gameplay's countdown takes the HUD from the master
    // when it begins.
    PostConstructed();
    LogHelper::StartChallenge(SceneTitle());
    if (_boosterType == BoosterType::Null || !Tavrin::RemoteConfig::CONFIG().startBoosterEnabled ||
        FactoryPrefab::booster().empty())
        co_return;
    // Pushed after the announcement, so a booster view that fails to open does not hold back the
    // round.
    DIderazodu::View* offer = co_await DIderazodu::ViewHelper::PushAsync(FactoryPrefab::booster());
    if (!self || !offer) co_return;
    if (auto* booster = offer->gameObject().GetComponentInChildren<BoosterView>(true))
        booster->SetBooster(_boosterType);
}

void MiniGameMaster::CloseGUI() {
    if (m_guiView) m_guiView->Close();
}

engine::Task<> MiniGameMaster::SpawnResultView() {
    engine::Ref<MiniGameMaster> self(this);
    co_await engine::Seconds(kResultDelay);
    if (!self) co_return;
    // On a win the HUD stays up through the delay; Lose closes it before waiting.
    CloseGUI();
    co_await DIderazodu::ViewHelper::PushAsync(_viewResultWin);
    if (!self) co_return;
    // The record is read after the delay, when Win has already raised it in free play: a win at a
    // record of 4 logs 5.
    LogHelper::WinChallenge(level(), SceneTitle());
}

engine::Task<> MiniGameMaster::Lose() {
    engine::Ref<MiniGameMaster> self(this);
    CloseGUI();
    // The character is switched off at once, not when the lose screen appears.
    if (Player* p = Player::Instance(); p && p->character()) p->character()->SetEnabled(false);
    co_await engine::Seconds(kResultDelay);
    if (!self) co_return;
    co_await DIderazodu::ViewHelper::PushAsync(_viewResultLose);
    if (!self) co_return;
    LogHelper::LoseChallenge(level(), SceneTitle());
}

}  // namespace Game

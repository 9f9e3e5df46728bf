/*
 * Listens for the round's start and its outcomes and answers with delayed camera changes. The
 * start lowers the follow camera's priority after a wait; a win or a loss switches the result
 * camera on after another. Both outcomes share one flag, so the result camera is brought on once.
 */
#include "game/minigames/dalgona/dalgona_camera.h"

#include "engine/async/scheduler.h"
#include "framework/bus/static_bus.h"

namespace Game {

namespace {
using StartBus = DIderazodu::StaticBus<Event_Dalgona_RoundStart>;
using WinBus = DIderazodu::StaticBus<Event_Dalgona_Win>;
using LoseBus = DIderazodu::StaticBus<Event_Dalgona_Lose>;
}  // namespace

void Dalgona_Camera::OnCreate() {
    StartBus::Subscribe(StartBus::Listener::Bind<&Dalgona_Camera::RoundStart>(this));
    WinBus::Subscribe(WinBus::Listener::Bind<&Dalgona_Camera::Win>(this));
    LoseBus::Subscribe(LoseBus::Listener::Bind<&Dalgona_Camera::Lose>(this));
}

// The listeners are bound again to the same methods and object as in OnCreate, so that the bus can
// match them; one left behind would be called on a destroyed object.
void Dalgona_Camera::OnDestroy() {
    StartBus::Unsubscribe(StartBus::Listener::Bind<&Dalgona_Camera::RoundStart>(this));
    WinBus::Unsubscribe(WinBus::Listener::Bind<&Dalgona_Camera::Win>(this));
    LoseBus::Unsubscribe(LoseBus::Listener::Bind<&Dalgona_Camera::Lose>(this));
}

void Dalgona_Camera::ResetCamera() {
    if (_playerCam) _playerCam->_priority = kFollowPriority;
}

void Dalgona_Camera::ResultCamera() {
    if (_endgameCam) _endgameCam->_priority = kResultPriority;
}

void Dalgona_Camera::RoundStart(Event_Dalgona_RoundStart*) {
    engine::Scheduler::Current().StartRoutine(*this, StandDown());
}

// The first outcome alone moves the camera; a later one (a segment after a time-out) is ignored.
void Dalgona_Camera::Win(Event_Dalgona_Win*) { Outcome(); }
void Dalgona_Camera::Lose(Event_Dalgona_Lose*) { Outcome(); }

void Dalgona_Camera::Outcome() {
    if (m_resultShown) return;
    // Set before the routine starts, not after its delay, so that an outcome arriving within that
    // second is ignored too.
    m_resultShown = true;
    engine::Scheduler::Current().StartRoutine(*this, ShowResult());
}

engine::Task<> Dalgona_Camera::StandDown() {
    co_await engine::Seconds(kSwitchDelay);
    if (_playerCam) _playerCam->_priority = 0;
}

engine::Task<> Dalgona_Camera::ShowResult() {
    co_await engine::Seconds(kResultDelay);
    if (_endgameCam) _endgameCam->gameObject().SetActive(true);
}

}  // namespace Game

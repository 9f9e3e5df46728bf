/*
 * Adds up the physics steps spent inside a pad's trigger and, at the threshold, posts that pad's
 * transform on the static bus; a separate routine carries out the delayed death.
 */
#include "game/minigames/dalgona/dalgona_player.h"

#include "engine/async/scheduler.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "framework/bus/static_bus.h"
#include "game/characters/character.h"
#include "game/minigames/dalgona/dalgona_events.h"

namespace Game {

namespace {
bool IsPad(const engine::Collider& c) { return c.isTrigger() && c.gameObject().tag() == "Ground"; }
}  // namespace

void Dalgona_Player::OnTriggerStay(engine::Collider& other) {
    if (!isStart || isSelect || !IsPad(other)) return;
    timer += engine::Time::fixedDeltaTime() * engine::Time::timeScale();  // one step
    if (timer < cooldown) return;
    // Set before the post, so that no later contact step can choose again.
    isSelect = true;
    // The event is a local: its pointer is good only until this method returns.
    Event_Dalgona_RoundStart event(other.transform());
    DIderazodu::StaticBus<Event_Dalgona_RoundStart>::Post(&event);
}

void Dalgona_Player::OnTriggerExit(engine::Collider& other) {
    if (IsPad(other)) timer = 0;
}

void Dalgona_Player::GetTarget() {
    if (_target) _target->SetActive(true);
    engine::Scheduler::Current().StartRoutine(*this, Caught());
}

engine::Task<> Dalgona_Player::Caught() {
    co_await engine::Seconds(kCaughtDelay);
    if (auto* character = gameObject().GetComponent<Character>()) character->Kill();
    if (_target) _target->SetActive(false);
}

}  // namespace Game

/*
 * Runs the two endings of the player's contestant: a won round arrives as a bus event, while a
 * lost battle comes in through GetTarget and finishes in a delayed routine. Each path looks the
 * character up afresh and does without it when there is none.
 */
#include "game/minigames/marble_shooting/marble_shooting_player.h"

#include "engine/async/scheduler.h"
#include "framework/bus/static_bus.h"
#include "game/characters/character.h"
#include "game/characters/player.h"
#include "game/minigames/marble_shooting/marble_shooting_events.h"

namespace Game {

namespace {
using WinBus = DIderazodu::StaticBus<Event_MarbleShooting_Win>;
}  // namespace

// The child search is only for an object without a Player; a Player whose character is null still
// gives null.
Character* MarbleShooting_Player::character() const {
    if (auto* player = gameObject().GetComponent<Player>()) return player->character();
    return gameObject().GetComponentInChildren<Character>();
}

void MarbleShooting_Player::OnCreate() {
    WinBus::Subscribe(WinBus::Listener::Bind<&MarbleShooting_Player::Win>(this));
}

void MarbleShooting_Player::OnDestroy() {
    // Binds the same method and object as OnCreate, so the bus can match the listener and keeps no
    // pointer to a destroyed object.
    WinBus::Unsubscribe(WinBus::Listener::Bind<&MarbleShooting_Player::Win>(this));
}

void MarbleShooting_Player::Face() {
    if (Character* character = this->character())
        character->SetPositionAndRotation(character->transform().position(),
                                          engine::Euler(engine::Vec3(0, kFacing, 0)));
}

void MarbleShooting_Player::GetTarget() {
    if (_target) _target->SetActive(true);
    Face();
    engine::Scheduler::Current().StartRoutine(*this, Caught());
}

engine::Task<> MarbleShooting_Player::Caught() {
    co_await engine::Seconds(kCaughtDelay);
    // Looked up after the wait, since the character may have changed in that quarter second.
    if (Character* character = this->character()) character->Kill();
    if (_target) _target->SetActive(false);
}

void MarbleShooting_Player::Win(Event_MarbleShooting_Win*) {
    Character* character = this->character();
    if (!character) return;
    Face();
    character->Win();
}

}  // namespace Game

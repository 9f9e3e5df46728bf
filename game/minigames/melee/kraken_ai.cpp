/*
 * Binds the shared computer fighter to the final fight: it finds the scene's player, takes its
 * numbers from Construct and picks its opponents by component type. Its death runs the shared
 * clean-up first and then goes out on the bus.
 */
#include "game/minigames/melee/kraken_ai.h"

#include "engine/scene/world.h"
#include "framework/bus/static_bus.h"
#include "game/minigames/melee/kraken_player.h"
#include "game/minigames/melee/melee_events.h"

namespace Game {

void Kraken_AI::OnCreate() {
    MeleeAI::OnCreate();
    FindPlayer();
}

void Kraken_AI::Start() {
    if (!_player) FindPlayer();
}

void Kraken_AI::FindPlayer() {
    if (auto found = world().FindObjectsOfType<Kraken_Player>(); !found.empty())
        _player = found.front();
}

void Kraken_AI::Construct(int /*index*/, int hitPoints, float chase, float stand) {
    hp = curHp = hitPoints;
    // OnCreate set the bar up with the earlier hp, so it is set up again for the new maximum.
    if (healthbar) healthbar->InitHealthBar(hp);
    timeTarget = chase;
    timeWaitTarget = stand;
    _aiType = Combat_AIType::Target;
}

MeleePlayer* Kraken_AI::player() const { return _player.Get(); }

MeleeFighter* Kraken_AI::FoeOn(engine::GameObject& object) const {
    return object.GetComponent<Kraken_AI>();
}

MeleeFighter* Kraken_AI::PlayerOn(engine::GameObject& object) const {
    return object.GetComponent<Kraken_Player>();
}

void Kraken_AI::Fallen() {
    MeleeAI::Fallen();
    // The flag is raised before posting, so a second call, even one made from a listener, posts
    // nothing.
    if (m_counted) return;
    m_counted = true;
    DIderazodu::StaticBus<Event_Kraken_Kill_AI>::Post(static_cast<Event_Kraken_Kill_AI*>(nullptr));
}

}  // namespace Game

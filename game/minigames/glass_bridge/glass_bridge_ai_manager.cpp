/*
 * Spawns the NPCs, gives each its rules component, and on the start event runs a routine over the
 * list. The routine offers each NPC a turn and relies on Jump to refuse those that cannot set off.
 */
#include "game/minigames/glass_bridge/glass_bridge_ai_manager.h"

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "framework/bus/static_bus.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/minigames/glass_bridge/glass_bridge_ai.h"

namespace Game {

namespace {
using StartBus = DIderazodu::StaticBus<Event_GlassBridge_Start>;
}  // namespace

void GlassBridge_AI_Manager::OnCreate() {
    StartBus::Subscribe(StartBus::Listener::Bind<&GlassBridge_AI_Manager::RoundStart>(this));
}

// The NPCs come in once the scene's tree is awake, so that each finds the gameplay's rows.
void GlassBridge_AI_Manager::Start() {
    ids = GenerateUniqueNumbers(_count);
    SpawnAI();
}

void GlassBridge_AI_Manager::OnDestroy() {
    StartBus::Unsubscribe(StartBus::Listener::Bind<&GlassBridge_AI_Manager::RoundStart>(this));
}

engine::Vec3 GlassBridge_AI_Manager::SpawnPoint(int) {
    return {engine::Random::Shared().InsideUnitSphere().x * _randomPositionRadius, 0, kSpawnZ};
}

void GlassBridge_AI_Manager::SetUp(AI& ai, int i) {
    ai.gameObject().AddComponent<GlassBridge_AI>().Construct(i);
}

void GlassBridge_AI_Manager::RoundStart(Event_GlassBridge_Start*) {
    engine::StartRoutine(*this, JumpSequence());
}

engine::Task<> GlassBridge_AI_Manager::JumpSequence() {
    for (size_t i = 0;; ++i) {
        // Wraps after the last NPC. With ten of them a lap takes 25 s, as those refused by Jump
        // still use up their turn.
        if (i >= _ai.size()) i = 0;
        // Ends the routine before index 0 of an empty list is read.
        if (_ai.empty()) co_return;
        if (AI* ai = _ai[i].Get())
            if (auto* npc = ai->gameObject().GetComponent<GlassBridge_AI>()) npc->Jump();
        co_await engine::Seconds(kJumpInterval);
    }
}

void GlassBridge_AI_Manager::StopGame() {
    // Stops only the sending of NPCs; crossings run on the NPCs' own components and end once Reach
    // finds them dead.
    engine::Scheduler::Current().StopAllRoutines(*this);
    for (const engine::Ref<AI>& ai : _ai) {
        if (!ai) continue;
        auto* npc = ai->gameObject().GetComponent<GlassBridge_AI>();
        if (npc && npc->_goal) continue;
        if (!ai->character().isDead()) ai->character().Kill();
    }
}

}  // namespace Game

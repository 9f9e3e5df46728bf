/*
 * Drives one contestant from the light events, through the AI found on its parent object. Mill
 * gives it a first short walk and arms _isSurvive; from then on each green sends it to a new point
 * and each red spends one unit of its allowance. When the allowance is gone, the next red picks a
 * guard to shoot it. Reaching the goal or dying makes racing() false, and both handlers then do
 * nothing.
 */
#include "game/minigames/red_light_green_light/rlgl_ai.h"

#include "engine/animation/animator.h"
#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "framework/bus/static_bus.h"
#include "game/characters/ai.h"
#include "game/characters/ai_follow_waypoint.h"
#include "game/characters/ai_guar.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/character.h"

namespace Game {

namespace {
using GreenBus = DIderazodu::StaticBus<Event_RedLightGreenLight_GreenLight>;
using RedBus = DIderazodu::StaticBus<Event_RedLightGreenLight_RedLight>;
}  // namespace

void RLGL_AI::OnCreate() {
    if (engine::Transform* parent = transform().parent())
        _ai = parent->gameObject().GetComponent<AI>();
    GreenBus::Subscribe(GreenBus::Listener::Bind<&RLGL_AI::GreenLight>(this));
    RedBus::Subscribe(RedBus::Listener::Bind<&RLGL_AI::RedLight>(this));
    for (AI_Guar* guard : world().FindObjectsOfType<AI_Guar>()) guars.push_back(guard);
}

void RLGL_AI::Start() { engine::Scheduler::Current().StartRoutine(*this, Mill()); }

void RLGL_AI::OnDestroy() {
    GreenBus::Unsubscribe(GreenBus::Listener::Bind<&RLGL_AI::GreenLight>(this));
    RedBus::Unsubscribe(RedBus::Listener::Bind<&RLGL_AI::RedLight>(this));
}

engine::Task<> RLGL_AI::Mill() {
    engine::Random& random = engine::Random::Shared();
    // The random wait keeps the contestants from all setting off in the same frame.
    co_await engine::Seconds(random.Range(0.5f, 1.5f));
    if (_ai) {
        const engine::Vec3 step(static_cast<float>(random.Range(-5, 5)), 0,
                                static_cast<float>(random.Range(-5, 2)));
        _ai->Chase(transform().position() + step);
    }
    // The flag starts false, which RedLight reads as caught, so it has to be set before the first
    // red.
    _isSurvive = true;
}

bool RLGL_AI::racing() const { return !_goal && _ai && !_ai->character().isDead(); }

void RLGL_AI::GreenLight(Event_RedLightGreenLight_GreenLight*) {
    if (!racing()) return;
    engine::Random& random = engine::Random::Shared();
    const engine::Vec3 run(static_cast<float>(random.Range(-3, 3)), 0,
                           static_cast<float>(random.Range(17, 30)));
    _ai->Chase(transform().position() + run);
}

void RLGL_AI::RedLight(Event_RedLightGreenLight_RedLight*) {
    if (!racing()) return;
    if (!_isSurvive) {
        // Caught: it runs on toward its point until the shot lands.
        std::vector<AI_Guar*> live;
        // The guards were gathered once in OnCreate, so those gone since are dropped; the empty
        // check then keeps NextBelow from a bound of zero.
        for (const engine::Ref<AI_Guar>& g : guars)
            if (g) live.push_back(g.Get());
        if (!live.empty())
            live[engine::Random::Shared().NextBelow(live.size())]->SetTarget(transform());
        _ai->SetTarget();
        return;
    }
    Character& character = _ai->character();
    // Chasing its own position replaces the far point set on green, so it has nowhere left to run
    // to.
    _ai->Chase(character.transform().position());
    _ai->Idle();
    character.SetPositionAndRotation(character.transform().position(), engine::kIdentity);
    // The count is tested after it is lowered, so a contestant survives one red more than its
    // number. From 2, three reds leave 1, 0 and -1; the third clears the flag and the fourth is
    // fatal.
    --_surviveCount;
    _isSurvive = _surviveCount >= 0;
}

void RLGL_AI::OnTriggerEnter(engine::Collider& other) {
    if (_goal || other.gameObject().tag() != "Goal" || !_ai) return;
    // Ends racing(), so later lights do not send it off its waypoints, and keeps a second goal
    // trigger from adding the component again.
    _goal = true;
    _ai->gameObject().AddComponent<AIFollowWaypoint>();
}

}  // namespace Game

/*
 * Roams by answering the brain's two completion events in turn. A finished chase draws a successor
 * and orders an idle; a finished idle moves the current waypoint on to that successor and orders
 * the next chase. The three waypoint references carry the progress between events, and each may
 * empty when its object goes away.
 */
#include "game/characters/ai_follow_waypoint.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "game/characters/ai.h"
#include "game/characters/ai_waypoint.h"
#include "game/characters/ai_waypoint_manager.h"
#include "game/characters/character.h"

namespace Game {

namespace {
using Handler = DIderazodu::Delegate<>;
}

void AIFollowWaypoint::OnCreate() { _ai = gameObject().GetComponent<AI>(); }

void AIFollowWaypoint::Start() {
    _ai->eventIdleComplete.Add(Handler::Bind<&AIFollowWaypoint::OnIdleComplete>(this));
    _ai->eventChaseComplete.Add(Handler::Bind<&AIFollowWaypoint::OnChaseComplete>(this));
    _ai->character().eventRevive.Add(Handler::Bind<&AIFollowWaypoint::OnRevive>(this));
    _subscribed = true;
    FollowNearestWaypoint();
}

void AIFollowWaypoint::OnDestroy() {
    // Destroyed before Start, the roamer has no handlers to remove. The brain or the character may
    // also be gone already, so both are checked.
    if (!_subscribed) return;
    if (AI* ai = _ai.Get()) {
        ai->eventIdleComplete.Remove(Handler::Bind<&AIFollowWaypoint::OnIdleComplete>(this));
        ai->eventChaseComplete.Remove(Handler::Bind<&AIFollowWaypoint::OnChaseComplete>(this));
        if (Character* c = ai->_character.Get())
            c->eventRevive.Remove(Handler::Bind<&AIFollowWaypoint::OnRevive>(this));
    }
}

void AIFollowWaypoint::FollowNearestWaypoint() {
    AI& ai = *_ai;
    const engine::Vec3 at = ai.character().transform().position();
    AIWaypointManager* manager = AIWaypointManager::Instance();
    // The previous waypoint decides how FollowCurrent picks its goal, so a fresh start must forget
    // it.
    _waypointPrevious.Reset();
    _waypoint = manager ? manager->GetNearestWaypoint(at) : nullptr;
    _waypointNext.Reset();
    if (_waypoint)
        ai.Chase(_waypoint->GetRandomPosition());
    else
        ai.Chase(at);  // nowhere to roam: the NPC keeps to its spot
}

AIWaypoint* AIFollowWaypoint::DrawNext() const {
    // Needs a live current waypoint. The draw's upper bound must be exclusive, as the result is
    // used as an index.
    const std::vector<AIWaypoint*> next = _waypoint->LiveNext();
    if (next.empty()) return nullptr;
    return next[static_cast<size_t>(
        engine::Random::Shared().Range(0, static_cast<int>(next.size())))];
}

void AIFollowWaypoint::OnChaseComplete() {
    if (isCombat || !_waypoint) return;
    AI& ai = *_ai;
    _waypointNext = DrawNext();
    if (!_waypointNext) {
        ai.Idle();
    } else if (_waypoint->type() == AIWaypointType::WaitForDistance) {
        ai.IdleWaitForDistance(_waypointNext->transform(), _waypoint->radius());
    } else {
        ai.Idle();
    }
}

void AIFollowWaypoint::OnIdleComplete() {
    if (isCombat) return;
    if (!_waypoint) {
        FollowNearestWaypoint();  // the waypoint went away under the NPC
        return;
    }
    const bool inside = _waypoint->IsReached(_ai->character().transform().position());
    // Pushed out of the rectangle, the NPC walks back to it; at a dead end it gets a new random
    // point in the same one.
    if (!inside || _waypoint->LiveNext().empty()) {
        FollowCurrent();
        return;
    }
    // An idle ordered by other code may end here before a successor was drawn: draw one now.
    if (!_waypointNext) _waypointNext = DrawNext();
    _waypointPrevious = _waypoint;
    _waypoint = _waypointNext;
    _waypointNext.Reset();
    FollowCurrent();
}

void AIFollowWaypoint::FollowCurrent() {
    AI& ai = *_ai;
    const AIWaypoint* previous = _waypointPrevious.Get();
    // Chasing the transform keeps the goal on a waypoint that moves; a random point is fixed when
    // drawn.
    if (previous && previous->type() == AIWaypointType::WaitForDistance)
        ai.Chase(&_waypoint->transform());
    else
        ai.Chase(_waypoint->GetRandomPosition());
}

void AIFollowWaypoint::OnRevive() { FollowNearestWaypoint(); }

}  // namespace Game

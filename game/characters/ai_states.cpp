#include "game/characters/ai_states.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_motor.h"
#include "engine/physics/collider.h"
#include "engine/scene/transform.h"
#include "game/characters/ai.h"
#include "game/characters/ai_avoidance.h"
#include "game/characters/character.h"

namespace Game {

using engine::Vec3;

namespace {
bool OnStableGround(AI& ai) { return ai.character().motor()->groundingStatus().isStableOnGround; }
}  // namespace

void AIStateIdle::Setup(float timeOut, engine::Transform* target, float targetDistance) {
    _timeOut = timeOut;
    _target = target;
    _targetDistance = targetDistance;
}

void AIStateIdle::OnUpdate() {
    _ai.JumpIfNecessery();
    _ai.MoveToGoal();
    _time += engine::Time::deltaTime();
    bool done = _time >= _timeOut;
    if (engine::Transform* target = _target.Get())
        done = done || glm::distance(_ai.character().transform().position(), target->position()) <
                           _targetDistance;
    // Airborne, the completion waits for the first grounded frame; it is raised each frame
    // until the listener gives another order.
    if (done && OnStableGround(_ai)) eventComplete.Raise();
}

void AIStateChase::OnUpdate() {
    _ai.JumpIfNecessery();
    // A sidestep begins on the ground: in the air a jump is carried through, since turning
    // back over a gap would drop the NPC into it.
    if (!_evading && OnStableGround(_ai)) {
        AIAvoidance& avoidance = _ai.avoidance();
        if (engine::Collider* other = avoidance.GetCharacterAhead()) {
            const Vec3 at = other->transform().position();
            const Vec3 away = engine::SafeNormalize(_ai.positionGoal() - at);
            const float angle = engine::Random::Shared().Range(-270.0f, -90.0f);
            auto point = [&](float degrees) {
                return at + engine::AngleAxis(degrees, engine::axis::kUp) * away * kEvadeDistance;
            };
            // A side point over a drop or lethal ground would be walked (and jumped) into: take
            // the other side then, and when both are unsafe keep to the chase.
            for (float degrees : {angle, -360 - angle}) {
                if (!avoidance.IsGroundSafe(point(degrees))) continue;
                _evadePosition = point(degrees);
                _evading = true;
                _evadeTime = 0;
                break;
            }
        }
    }
    if (!_evading) {
        if (_ai.MoveToGoal()) eventComplete.Raise();
        return;
    }
    _evadeTime += engine::Time::deltaTime();
    if (_ai.MoveTo(_evadePosition) || _evadeTime >= kEvadeTimeOut) _evading = false;
}

}  // namespace Game

/*
 * Runs one NPC through two stages split by _isStart. Until it is set, the AI's chase and idle
 * events feed each other, so that each stroll leads to a rest and each rest to a stroll. Jump sets
 * it and starts the crossing, which reads the gameplay's two pane lists by row and ends in a walk
 * to the far end or a delayed death.
 */
#include "game/minigames/glass_bridge/glass_bridge_ai.h"

#include <cmath>

#include "engine/async/scheduler.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "game/characters/ai.h"
#include "game/characters/character.h"
#include "game/minigames/glass_bridge/bridge_part.h"
#include "game/minigames/glass_bridge/glass_bridge_gameplay.h"

namespace Game {

using engine::Vec3;

namespace {
// A whole number from lo to hi, both possible.
float Between(int lo, int hi) {
    // Range leaves out its upper bound here, hence the + 1: Between(-3, 2) gives -3 to 2.
    return static_cast<float>(engine::Random::Shared().Range(lo, hi + 1));
}
}  // namespace

void GlassBridge_AI::OnCreate() {
    _ai = gameObject().GetComponent<AI>();
    if (auto found = world().FindObjectsOfType<GlassBridge_Gameplay>(); !found.empty())
        _gameplay = found.front();
    _isSurvive = true;
}

void GlassBridge_AI::Construct(int) {
    if (_ai) _aim = _ai->aim();
}

void GlassBridge_AI::Start() {
    if (!_ai) return;
    _ai->eventChaseComplete.Add(
        DIderazodu::Delegate<>::Bind<&GlassBridge_AI::OnChaseComplete>(this));
    _ai->eventIdleComplete.Add(DIderazodu::Delegate<>::Bind<&GlassBridge_AI::OnIdleComplete>(this));
    engine::StartRoutine(*this, StartUp());
}

void GlassBridge_AI::OnDestroy() {
    if (AI* ai = _ai.Get()) {
        ai->eventChaseComplete.Remove(
            DIderazodu::Delegate<>::Bind<&GlassBridge_AI::OnChaseComplete>(this));
        ai->eventIdleComplete.Remove(
            DIderazodu::Delegate<>::Bind<&GlassBridge_AI::OnIdleComplete>(this));
    }
}

bool GlassBridge_AI::alive() const { return _ai && !_ai->character().isDead(); }

engine::Task<> GlassBridge_AI::StartUp() {
    co_await engine::Seconds(engine::Random::Shared().Range(0.5f, 1.5f));
    // Jump may have come during the wait, and a stroll begun now would replace the crossing's
    // target.
    if (_isStart || !alive()) co_return;
    _ai->Chase(_ai->character().transform().position() + Vec3(Between(-3, 2), 0, Between(-5, 0)));
}

void GlassBridge_AI::OnChaseComplete() {
    if (_ai) _ai->Idle();
}

void GlassBridge_AI::OnIdleComplete() {
    if (_isStart || !alive()) return;
    // The z offset is -1 or 0, so a stroll never aims nearer the bridge.
    _ai->Chase(_ai->character().transform().position() + Vec3(Between(-1, 1), 0, Between(-1, 0)));
}

bool GlassBridge_AI::Jump() {
    if (_isStart || _goal || !_isSurvive || !alive() || !_gameplay) return false;
    _isStart = true;
    engine::StartRoutine(*this, JumpRoutine());
    return true;
}

engine::Task<bool> GlassBridge_AI::Reach(Vec3 point) {
    _ai->Chase(point);
    // The life check comes first, as it also covers an AI that is gone before MoveToGoal is called
    // on it.
    co_await engine::Until([this] { return !alive() || _ai->MoveToGoal(); });
    co_return alive();
}

engine::Task<> GlassBridge_AI::JumpRoutine() {
    engine::Random& random = engine::Random::Shared();
    while (_step < static_cast<int>(_gameplay->steps.size())) {
        BridgePart* wrong = _gameplay->breaks[static_cast<size_t>(_step)].Get();
        BridgePart* right = _gameplay->steps[static_cast<size_t>(_step)].Get();
        const bool guessWrong = wrong && !wrong->isBreak && random.Range(0.0f, 1.0f) < 0.5f;
        BridgePart* target = guessWrong ? wrong : right;
        if (!target) co_return;
        const engine::Vec2 u = random.InsideUnitCircle();
        const Vec3 point = target->transform().position() + Vec3(0.5f * u.x, 0, 0.5f * u.y);
        if (!co_await Reach(point)) co_return;
        // Read again after the walk: if the pane broke meanwhile, the NPC goes on to the next row.
        if (target == wrong && !wrong->isBreak) {
            engine::StartRoutine(*this, Dead());
            co_return;
        }
        ++_step;
        co_await engine::Seconds(random.Range(1.0f, 2.0f));
    }
    if (!_isSurvive) co_return;
    engine::Transform* end = _gameplay->stopPosition.Get();
    // The second child, where there is one, marks the spot to walk to; otherwise it is
    // stopPosition itself.
    if (end && end->children().size() > 1) end = end->children()[1];
    if (!end) co_return;
    // Set before the walk, because StopGame spares only NPCs with this flag.
    _goal = true;
    co_await Reach(end->position());
}

engine::Task<> GlassBridge_AI::Dead() {
    _isSurvive = false;
    co_await engine::Seconds(kDoomDelay);
    co_await engine::Seconds(kDoomDelay);
    // Checked again, since the NPC may have died during the four seconds of waiting.
    if (alive()) _ai->character().Kill();
    if (_aim) _aim->SetActive(false);
}

}  // namespace Game

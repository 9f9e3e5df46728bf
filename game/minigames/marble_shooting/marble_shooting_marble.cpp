/*
 * Watches one marble and reports what becomes of it on the static bus. The gameplay clears
 * hasStopped a moment after the throw; from then on Update waits for rest and posts ChangePhase
 * once. Entering the hole's trigger posts Count, and goal keeps such a marble from also posting
 * Miss.
 */
#include "game/minigames/marble_shooting/marble_shooting_marble.h"

#include <glm/geometric.hpp>

#include "engine/physics/collider.h"
#include "framework/audio/audio_manager.h"
#include "framework/bus/static_bus.h"
#include "game/minigames/marble_shooting/marble_shooting_events.h"

namespace Game {

namespace {
void Play(const engine::Ref<DIderazodu::AudioConfig>& sound) {
    if (sound) DIderazodu::AudioManager::Play(*sound);
}
}  // namespace

// Looked up on first use, because the gameplay asks for the body as soon as it spawns the marble,
// when Start may not have run.
engine::Rigidbody* MarbleShooting_Marble::body() {
    if (!rb) rb = gameObject().GetComponent<engine::Rigidbody>();
    return rb.Get();
}

void MarbleShooting_Marble::Start() { body(); }

void MarbleShooting_Marble::Update() {
    if (hasStopped) return;
    engine::Rigidbody* b = body();
    // A kinematic marble has not been released yet, so its stillness is not a finished throw.
    if (!b || b->isKinematic()) return;
    // Both speeds must fall below the threshold, so a marble spinning on the spot is still in
    // play.
    if (glm::length(b->velocity()) >= stopThreshold ||
        glm::length(b->angularVelocity()) >= stopThreshold)
        return;
    // The turn moves on first; the miss mark follows for a marble that never found the hole.
    DIderazodu::StaticBus<Event_MarbleShooting_ChangePhase>::Post(
        static_cast<Event_MarbleShooting_ChangePhase*>(nullptr));
    hasStopped = true;
    if (goal) return;
    Event_MarbleShooting_Miss miss{isPlayer, engine::Ref<MarbleShooting_Marble>(this)};
    DIderazodu::StaticBus<Event_MarbleShooting_Miss>::Post(&miss);
}

void MarbleShooting_Marble::OnTriggerEnter(engine::Collider& other) {
    if (goal || other.gameObject().tag() != "Tool") return;
    // Set before posting, so that entering a trigger again cannot score twice.
    goal = true;
    Play(_getPoint);
    Event_MarbleShooting_Count count{isPlayer, engine::Ref<MarbleShooting_Marble>(this)};
    DIderazodu::StaticBus<Event_MarbleShooting_Count>::Post(&count);
}

void MarbleShooting_Marble::OnCollisionEnter(const engine::Collision& collision) {
    if (collision.collider && collision.collider->gameObject().tag() == "Ground") Play(_hit);
}

}  // namespace Game

/*
 * Counts the candy's breaking and posts the win or the loss. Start makes a cut and collects its
 * segments; a pressed segment breaks once and reports to the candy above it, which posts the win
 * when the count reaches the number collected. The first press on the body posts the loss instead,
 * after switching off the colliders of the body and the segments.
 */
#include "game/minigames/dalgona/dalgona_candy.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "framework/audio/audio_manager.h"
#include "framework/bus/static_bus.h"
#include "framework/device/vibration.h"
#include "game/minigames/dalgona/dalgona_events.h"

namespace Game {

using DIderazodu::Vibration::Vibration;
using DIderazodu::Vibration::VibrationType;

// An empty list or an unset entry stays silent.
void PlayOneOf(const std::vector<engine::Ref<DIderazodu::AudioConfig>>& sounds) {
    if (sounds.empty()) return;
    const auto& sound = sounds[engine::Random::Shared().NextBelow(sounds.size())];
    if (sound) DIderazodu::AudioManager::Play(*sound);
}

void SpawnEffect(const engine::Template* effect, engine::Vec3 at) {
    if (effect) engine::Instantiate(*effect, at, engine::Euler(engine::Vec3(-90, 0, 0)));
}

void Dalgona_Candy::Start() {
    if (!prefab.empty())
        engine::Instantiate(*prefab[engine::Random::Shared().NextBelow(prefab.size())],
                            &transform());
    // Gathered after the cut is made, since its segments exist only from then on. The win test and
    // segmentsLeft() both count against this list.
    segments.clear();
    for (Dalgona_Segment* s : gameObject().GetComponentsInChildren<Dalgona_Segment>(true))
        segments.push_back(s);
}

void Dalgona_Candy::IncreaseProgress() {
    ++progress;
    // Equality posts the win once: with 6 segments the sixth break posts it, and a seventh call
    // would not.
    if (progress == static_cast<int>(segments.size()))
        DIderazodu::StaticBus<Event_Dalgona_Win>::Post(static_cast<Event_Dalgona_Win*>(nullptr));
}

void Dalgona_Candy::HitTool() {
    ++hitCount;
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    // Further presses still vibrate and raise hitCount, but the break and the loss belong to the
    // first alone.
    if (hitCount != 1) return;
    SpawnEffect(breakVfx, transform().position());
    PlayOneOf(breakSfx);
    Vibration::Vibrate(VibrationType::ImpactLight);
    for (auto* r : gameObject().GetComponents<engine::MeshRenderer>()) r->SetEnabled(false);
    for (auto* c : gameObject().GetComponents<engine::Collider>()) c->SetEnabled(false);
    for (const auto& segment : segments)
        if (segment)
            for (auto* c : segment->gameObject().GetComponentsInChildren<engine::Collider>(true))
                c->SetEnabled(false);
    DIderazodu::StaticBus<Event_Dalgona_Lose>::Post(static_cast<Event_Dalgona_Lose*>(nullptr));
}

void Dalgona_Segment::DestroyPart() {
    // Guards the count: a second call on a broken segment must not add to the candy's progress.
    if (isBreak) return;
    SpawnEffect(breakVfx, transform().position());
    PlayOneOf(breakSfx);
    if (auto* candy = gameObject().GetComponentInParent<Dalgona_Candy>()) candy->IncreaseProgress();
    isBreak = true;
    Vibration::Vibrate(VibrationType::ImpactLight);
    gameObject().SetActive(false);
}

void Dalgona_CandyPart::DestroyPart() {
    if (isBreak) return;
    Vibration::Vibrate(VibrationType::ImpactHeavy);
    isBreak = true;
    gameObject().SetActive(false);
    DIderazodu::StaticBus<Event_Dalgona_Lose>::Post(static_cast<Event_Dalgona_Lose*>(nullptr));
}

}  // namespace Game

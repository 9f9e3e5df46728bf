/*
 * Turns new touches into rays from the main camera and presses the part of the candy that is hit.
 */
#include "game/minigames/dalgona/candy_pointer.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/minigames/dalgona/dalgona_candy.h"

namespace Game {

void CandyPointer::Update() {
    engine::Input& input = engine::Input::Current();
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vec2 screen = input.screenSize();
    for (const engine::Touch& touch : input.touches()) {
        if (touch.phase != engine::TouchPhase::Began) continue;
        // The touch is scaled to viewport coordinates first: on a 2400 by 1080 screen, (600, 540)
        // becomes (0.25, 0.5).
        const engine::Ray ray = camera->ViewportPointToRay(touch.position / screen);
        engine::RaycastHit hit;
        if (!engine::Physics::Raycast(ray.origin, ray.direction, hit, _maxDistance,
                                      engine::kAllLayers, engine::QueryTriggerInteraction::Ignore))
            continue;
        if (!hit.collider) continue;
        const std::string& tag = hit.collider->gameObject().tag();
        if (tag != "Segment" && tag != "Tool") continue;
        // The tagged collider may sit on a child of the segment or candy, so the pressable is
        // looked for up the hierarchy.
        if (auto* target = hit.collider->gameObject().GetComponentInParent<Dalgona_Pressable>())
            target->OnPointerPress();
    }
}

}  // namespace Game

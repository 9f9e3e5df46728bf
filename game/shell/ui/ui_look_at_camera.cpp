#include "game/shell/ui/ui_look_at_camera.h"

#include <glm/geometric.hpp>

#include "engine/scene/transform.h"

namespace Game {

void UILookAtCamera::Update() {
    if (!camera) return;
    const engine::Vec3 away = transform().position() - camera->transform().position();
    if (glm::dot(away, away) < 1e-12f) return;  // on the camera: no direction to face
    transform().SetRotation(engine::LookRotation(away, engine::axis::kUp));
}

}  // namespace Game

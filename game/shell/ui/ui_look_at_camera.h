// UILookAtCamera: a label in the world that turns to be read from the main camera: its forward
// axis points along the camera's line of sight to it.
#pragma once

#include "engine/render/camera.h"
#include "engine/scene/component.h"

namespace Game {

class UILookAtCamera final : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;

    void Start() override { camera = engine::Camera::main(); }
    void Update() override;
};

}  // namespace Game

// A headless engine at 50 frames a second with a brain on a real camera, and builders for the
// virtual cameras and targets that camera tests are made of.
#pragma once

#include <string>

#include "engine/camera/camera_brain.h"
#include "engine/camera/free_look_camera.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "tests/support/engine_fixture.h"

namespace engine::testing {

class CameraTest : public EngineTest {
public:
    CameraTest() {
        Time::SetTargetFrameRate(50);
        GameObject& o = world().CreateObject("Main Camera");
        camera = &o.AddComponent<Camera>();
        brain = &o.AddComponent<CameraBrain>();
    }
    ~CameraTest() override { Time::SetTimeScale(1); }

    // A camera that stays where it is put, looking along +z.
    VirtualCamera& Fixed(const std::string& name, Vec3 at, int priority = 10) {
        GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(at);
        VirtualCamera& v = o.AddComponent<VirtualCamera>();
        v._priority = priority;
        return v;
    }
    Transform& Target(const std::string& name, Vec3 at) {
        GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(at);
        return o.transform();
    }
    Vec3 Seen() const { return camera->transform().position(); }

    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

}  // namespace engine::testing

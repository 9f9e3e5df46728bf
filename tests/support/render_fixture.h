// An engine drawing into a small offscreen window, for tests that look at real pixels. A test
// is skipped, saying why, only when no GL context can be made at all.
#pragma once

#include <memory>
#include <string>

#include "engine/device/window.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"
#include "support/engine_fixture.h"

namespace engine::testing {

// An offscreen window of this size attached to the engine, or null with the reason in error (the
// caller then skips its test).
inline std::unique_ptr<Window> OpenTestWindow(Engine& engine, IVec2 size, std::string& error) {
    WindowOptions options;
    options.offscreen = true;
    options.size = size;
    options.vsync = false;
    std::unique_ptr<Window> window = Window::Open(options, error);
    if (window) window->Attach(engine);
    return window;
}

class RenderTest : public EngineTest {
protected:
    static constexpr IVec2 kSize{160, 120};

    void SetUp() override {
        std::string error;
        window = OpenTestWindow(engine, kSize, error);
        if (!window) GTEST_SKIP() << "no GL context can be made: " << error;
    }
    void TearDown() override { window.reset(); }

    Renderer& renderer() { return engine.Module<Renderer>(); }

    Image Shot() {
        auto image = renderer().Capture();
        if (!image) ADD_FAILURE() << "nothing was captured";
        return image ? *image : Image(kSize.x, kSize.y);
    }

    Camera& AddCamera(Vec3 position, Vec3 lookAt) {
        GameObject& o = world().CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().LookAt(lookAt);
        Camera& c = o.AddComponent<Camera>();
        c._clearFlags = CameraClear::SolidColor;
        c._backgroundColor = Color(0, 0, 0, 1);
        return c;
    }

    Light& AddSun(Vec3 eulerDegrees) {
        GameObject& o = world().CreateObject("Sun");
        o.transform().SetEulerAngles(eulerDegrees);
        return o.AddComponent<Light>();
    }

    MeshRenderer& AddMesh(const char* name, std::shared_ptr<Mesh> mesh,
                          std::shared_ptr<Material> material, Vec3 position, Vec3 scale = Vec3(1)) {
        GameObject& o = world().CreateObject(name);
        o.transform().SetPosition(position);
        o.transform().SetLocalScale(scale);
        MeshRenderer& r = o.AddComponent<MeshRenderer>();
        r._mesh = std::move(mesh);
        r._materials = {std::move(material)};
        return r;
    }

    std::unique_ptr<Window> window;
};

}  // namespace engine::testing

// The renderer: an engine module that draws every enabled camera in Phase::Draw onto the render
// surface it is given. Without a surface (headless) it draws nothing and costs nothing; the
// components still keep their state, so game code cannot tell.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/environment.h"
#include "engine/render/image.h"
#include "engine/render/mesh.h"
#include "engine/render/render_surface.h"
#include "engine/render/texture.h"
#include "engine/scene/frame_loop.h"

namespace engine {

class Camera;
class Light;
class MeshRenderer;
class OverlaySource;
class RenderHook;
struct DrawItem;
namespace gl {
class Backend;
}

// Counted over every pass of a frame (shadows, cameras, render textures), leaving out the one
// full-screen pass that smooths and grades each screen camera's image.
struct DrawStats {
    int drawCalls = 0;
    int triangles = 0;
    int instancedDraws = 0;    // draw calls that drew more than one object
    int visibleRenderers = 0;  // renderers drawn by a camera after culling
    int culledRenderers = 0;   // renderers a camera left out as outside its view
};

class Renderer final : public EngineModule {
public:
    explicit Renderer(Engine& engine);
    ~Renderer() override;

    static Renderer& Current() { return Engine::Current().Module<Renderer>(); }

    // The surface is borrowed; null detaches it (back to headless). Its GL context must be
    // current when this is called with null, so that GPU objects can be freed.
    void SetSurface(RenderSurface* surface);
    RenderSurface* surface() const { return m_surface; }
    // The screen in real pixels; without a surface a 1920x1080 stand-in, so that camera
    // conversions work headless.
    IVec2 screenSize() const;
    void SetHeadlessScreenSize(IVec2 size) { m_headlessSize = size; }

    Environment& environment() { return m_environment; }
    // What the last frame (or capture) drew.
    const DrawStats& stats() const { return m_stats; }
    // The GL implementation's description, once drawn ("" before).
    const std::string& deviceName() const;

    // Draws the screen cameras again, without presenting, and reads the result. Null headless.
    std::optional<Image> Capture();
    // Capture() written to a PNG; returns an error text on failure.
    std::optional<std::string> Screenshot(const std::string& path);
    // Waits until the GPU has drawn everything asked of it (for measuring frame times).
    void Finish();
    // Draws one camera into its render texture now, and reads a render texture back.
    void Render(Camera& camera);
    std::optional<Image> ReadPixels(const RenderTexture& target);

    // Components register themselves while they are enabled.
    void Add(MeshRenderer& r);
    void Remove(MeshRenderer& r);
    void Add(Light& l);
    void Remove(Light& l);
    void Add(Camera& c);
    void Remove(Camera& c);
    void Add(RenderHook& h);
    void Remove(RenderHook& h);
    const std::vector<Camera*>& cameras() const { return m_cameras; }
    const std::vector<MeshRenderer*>& renderers() const { return m_renderers; }
    const std::vector<Light*>& lights() const { return m_lights; }
    const std::vector<RenderHook*>& hooks() const { return m_hooks; }
    // Where hooks put geometry drawn unlit in vertex colours (EffectMaterial): while a camera is
    // gathered, every hook's lines, bars and particles go into this one mesh and one draw.
    MeshData& effectGeometry() { return m_effects; }
    // The one source of flat overlays (the UI), drawn after the 3D scene; null for none. The
    // source must outlive its registration.
    void SetOverlaySource(OverlaySource* source) { m_overlaySource = source; }
    OverlaySource* overlaySource() const { return m_overlaySource; }

private:
    void DrawFrame(bool present);
    std::vector<DrawItem> Gather(const Camera& camera);
    gl::Backend* Ready();

    Engine& m_engine;
    RenderSurface* m_surface = nullptr;
    IVec2 m_headlessSize{1920, 1080};
    Environment m_environment;
    DrawStats m_stats;
    std::unique_ptr<gl::Backend> m_backend;
    std::vector<MeshRenderer*> m_renderers;
    std::vector<Light*> m_lights;
    std::vector<Camera*> m_cameras;
    std::vector<RenderHook*> m_hooks;
    MeshData m_effects;
    std::shared_ptr<Mesh> m_effectMesh;
    OverlaySource* m_overlaySource = nullptr;
    int m_system = 0;
};

}  // namespace engine

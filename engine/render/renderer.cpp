/*
 * Turns the registered cameras, lights, renderers and hooks into view setups, light data and draw
 * items, and hands them to the GL backend one camera at a time. Ready opens the drawing and
 * reading calls: it makes the surface's context current and creates the backend if there is none.
 * While Gather runs, hooks may add items of their own or fill the shared m_effects. The component
 * lists hold bare pointers, so a component must be removed before it is destroyed.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/render/draw_item.h"
#include "engine/render/gl/backend.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/post_effect.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);  // keeps the order of the others: draw order stays stable
}

// Layer 3 passes a mask of 0b1000, since shifting by 3 leaves bit 0 set. Layers must stay within 0
// to 31, as a wider shift of a 32-bit mask is undefined.
bool InMask(uint32_t mask, const Component& c) { return (mask >> c.gameObject().layer()) & 1u; }

// The first directional light in registration order becomes the sun and later ones are skipped. Of
// the other lights the first four registered are kept, wherever the camera stands.
gl::FrameLights GatherLights(const std::vector<Light*>& lights) {
    gl::FrameLights out;
    for (const Light* l : lights) {
        const Vec3 color = Vec3(l->_color) * l->_intensity;
        if (l->_type == LightType::Directional) {
            if (out.hasSun) continue;
            out.hasSun = true;
            out.towardsSun = -l->transform().forward();
            out.sunColor = color;
            out.sunShadows = l->_shadows;
        } else if (out.locals.size() < 4) {
            // The floor keeps the inverse square finite: a range of 0 gives 10000, a range of 10
            // gives 0.01.
            const float range = glm::max(l->_range, 0.01f);
            // A spot of 60 degrees stores cos(30), about 0.866. Other lights store -2, which is
            // below every cosine, so no direction can lie outside their cone.
            out.locals.push_back(
                {l->transform().position(), 1 / (range * range), color, l->transform().forward(),
                 l->_type == LightType::Spot
                     ? std::cos(glm::clamp(l->_spotAngle, 1.0f, 179.0f) * 0.5f * kDeg2Rad)
                     : -2.0f});
        }
    }
    return out;
}

}  // namespace

Renderer::Renderer(Engine& engine) : m_engine(engine) {
    m_system = engine.AddSystem(Phase::Draw, 100, "render", [this] { DrawFrame(true); });
}

Renderer::~Renderer() {
    // The callback captures this, so it goes first. The context is then made current because
    // freeing GL objects needs it.
    m_engine.RemoveSystem(m_system);
    if (m_surface && m_backend) m_surface->MakeCurrent();
    m_backend.reset();
}

// Passing the same surface again keeps the GPU objects. Otherwise the old surface must still be
// alive, as its context is used to free them; the next Ready makes a new backend.
void Renderer::SetSurface(RenderSurface* surface) {
    if (surface == m_surface) return;
    if (m_surface && m_backend) m_surface->MakeCurrent();
    m_backend.reset();  // GPU objects belong to the old context
    m_surface = surface;
}

IVec2 Renderer::screenSize() const { return m_surface ? m_surface->pixelSize() : m_headlessSize; }

const std::string& Renderer::deviceName() const {
    static const std::string none;
    return m_backend ? m_backend->deviceName() : none;
}

gl::Backend* Renderer::Ready() {
    if (!m_surface) return nullptr;
    m_surface->MakeCurrent();
    if (!m_backend) m_backend = std::make_unique<gl::Backend>();
    return m_backend.get();
}

void Renderer::Add(MeshRenderer& r) { AddOnce(m_renderers, r); }
void Renderer::Remove(MeshRenderer& r) { RemoveFrom(m_renderers, r); }
void Renderer::Add(Light& l) { AddOnce(m_lights, l); }
void Renderer::Remove(Light& l) { RemoveFrom(m_lights, l); }
void Renderer::Add(Camera& c) { AddOnce(m_cameras, c); }
void Renderer::Remove(Camera& c) { RemoveFrom(m_cameras, c); }
void Renderer::Add(RenderHook& h) { AddOnce(m_hooks, h); }
void Renderer::Remove(RenderHook& h) { RemoveFrom(m_hooks, h); }

namespace {

// An orthographic size of 5 with a far plane of 100 gives 2 * atan(0.05), about 5.7 degrees. The
// grade is filled in for screen cameras alone; a camera with a target texture keeps the default.
gl::ViewSetup ViewOf(const Camera& c) {
    gl::ViewSetup view;
    view.view = c.worldToCameraMatrix();
    view.proj = c.projectionMatrix();
    view.position = c.transform().position();
    view.forward = c.transform().forward();
    // An orthographic view gets its shadows fitted as a narrow perspective would be.
    view.fieldOfView =
        c._orthographic ? 2 * glm::atan(c._orthographicSize / glm::max(c._farClip, 1.0f)) * kRad2Deg
                        : c._fieldOfView;
    view.aspect = c.aspect();
    view.nearClip = c._nearClip;
    view.farClip = c._farClip;
    view.viewport = c.pixelRect();
    view.clear = c._clearFlags;
    view.background = c._backgroundColor;
    view.target = c._targetTexture;
    if (!c._targetTexture)
        if (const PostEffect* p = c.gameObject().GetComponent<PostEffect>();
            p && p->isActiveAndEnabled())
            view.post = {p->_weight, p->_saturation, p->_contrast, p->_vignette, p->_tint};
    return view;
}

}  // namespace

// Everything one camera may see, before culling.
std::vector<DrawItem> Renderer::Gather(const Camera& camera) {
    std::vector<DrawItem> items;
    for (MeshRenderer* r : m_renderers) {
        if (!r->_mesh || !InMask(camera._cullingMask, *r)) continue;
        const Mat4& model = r->transform().localToWorld();
        const Bounds bounds = r->bounds();
        // The span borrows the pose's matrices, so the items must be drawn before the pose changes
        // or goes. It stays empty for a skinned mesh without a pose.
        std::span<const Mat4> bones;
        if (r->_mesh->skinned())
            if (SkinPose* pose = r->_skin.Get()) bones = pose->skinMatrices();
        const int subs = r->_mesh->data().subMeshCount();
        const bool around = bounds.Contains(camera.transform().position());
        // Both meshes must be skinned or both not, because the shadow's item reuses the drawn
        // mesh's bones.
        const bool shadowApart =
            r->_castShadows && r->_shadowMesh && r->_shadowMesh->skinned() == r->_mesh->skinned();
        const bool moving = r->_castShadows && r->MovedLately(Time::frameCount());
        for (int i = 0; i < subs; ++i) {
            // Ranges beyond the last material share it: three ranges with two materials use 0, 1,
            // 1.
            const Material* m =
                r->sharedMaterial(std::min<int>(i, static_cast<int>(r->_materials.size()) - 1))
                    .get();
            if (!m) continue;
            // A still mesh of several ranges is culled range by range.
            const Bounds own =
                subs > 1 && bones.empty() ? r->_mesh->subMeshBounds(i).Transformed(model) : bounds;
            items.push_back({r->_mesh, i, m, model, own, r->_castShadows && !shadowApart,
                             r->_receiveShadows, bones, r->_outline ? r->_outlineWidth : 0.0f,
                             r->_outlineColor, around, false, moving});
        }
        if (shadowApart && !items.empty() && items.back().mesh == r->_mesh) {
            // The visible ranges were pushed as not casting, so this one item carries the shadow.
            // The copy keeps the model matrix and bones, and draws range 0 of the shadow mesh.
            DrawItem shadow = items.back();
            shadow.mesh = r->_shadowMesh;
            shadow.subMesh = 0;
            shadow.castShadows = true;
            shadow.outlineWidth = 0;
            shadow.shadowOnly = true;
            items.push_back(std::move(shadow));
        }
    }
    // Emptied for each camera, since hooks such as WorldSprite build quads that face the camera
    // being gathered.
    m_effects = {};
    for (RenderHook* h : m_hooks)
        if (InMask(camera._cullingMask, *h)) h->CollectDraws(camera, items);
    if (!m_effects.positions.empty()) {
        Rebuild(m_effectMesh, std::move(m_effects), "Effects");
        DrawItem item;
        item.mesh = m_effectMesh;
        item.material = EffectMaterial().get();
        item.bounds = m_effectMesh->bounds();
        item.castShadows = false;
        item.receiveShadows = false;
        items.push_back(std::move(item));
    }
    return items;
}

void Renderer::DrawFrame(bool present) {
    gl::Backend* backend = Ready();
    if (!backend) return;
    // Render does not clear these counts, so its draws add to them until the next DrawFrame.
    m_stats = {};
    const IVec2 screen = m_surface->pixelSize();
    backend->BeginFrame(screen);
    const gl::FrameLights lights = GatherLights(m_lights);

    std::vector<Camera*> order = m_cameras;
    // Cameras with a target texture go first, so that screen cameras can show this frame's image;
    // then lower depth goes first, and ties keep registration order. Screen 0, texture 5, screen
    // -1 becomes texture 5, screen -1, screen 0.
    std::stable_sort(order.begin(), order.end(), [](const Camera* a, const Camera* b) {
        if (!a->_targetTexture != !b->_targetTexture) return a->_targetTexture != nullptr;
        return a->_depth < b->_depth;
    });
    const bool anyScreen =
        std::any_of(order.begin(), order.end(), [](const Camera* c) { return !c->_targetTexture; });
    // No view will cover the screen, so the flat overlays are drawn over black.
    if (!anyScreen) backend->ClearScreen(Color(0, 0, 0, 1));
    // The overlays are gathered once the first screen view is handed to the rasteriser, which
    // fills it meanwhile.
    std::vector<OverlayLayer> overlays;
    bool collected = false;
    auto collectOverlays = [&] {
        if (!collected && m_overlaySource) m_overlaySource->CollectOverlays(screen, overlays);
        collected = true;
    };
    for (Camera* c : order) {
        const gl::ViewSetup view = ViewOf(*c);
        std::vector<DrawItem> items = Gather(*c);
        backend->RenderView(view, items, lights, m_environment, m_stats);
        // A render texture gets neither overlays nor the finishing pass.
        if (view.target) continue;
        collectOverlays();
        // World layers join each screen camera's view, behind what stands before them, and are
        // smoothed and graded with it.
        const Mat4 viewProj = view.proj * view.view;
        for (const OverlayLayer& layer : overlays)
            if (layer.worldSpace)
                backend->DrawOverlay(layer, viewProj * layer.toWorld, view.viewport, true, m_stats);
        backend->FinishView(view);
    }
    // Covers a frame without a screen camera; otherwise the flag makes this a no-op.
    collectOverlays();
    // One unit is one pixel, with the origin at the lower left: on a 1920x1080 screen (960, 540)
    // lands in the centre.
    const Mat4 pixels =
        glm::ortho(0.0f, static_cast<float>(screen.x), 0.0f, static_cast<float>(screen.y));
    for (const OverlayLayer& layer : overlays)
        if (!layer.worldSpace)
            backend->DrawOverlay(layer, pixels, {0, 0, screen.x, screen.y}, false, m_stats);
    backend->EndFrame();
    if (present) m_surface->Present();
}

std::optional<Image> Renderer::Capture() {
    if (!Ready()) return std::nullopt;
    // Not presented, because a back buffer's contents are undefined after a swap and ReadScreen
    // still needs them.
    DrawFrame(false);
    return m_backend->ReadScreen(m_surface->pixelSize());
}

std::optional<std::string> Renderer::Screenshot(const std::string& path) {
    auto image = Capture();
    if (!image) return "no render surface to take a screenshot of";
    return SavePng(*image, path);
}

void Renderer::Finish() {
    if (Ready()) glFinish();
}

void Renderer::Render(Camera& camera) {
    gl::Backend* backend = Ready();
    if (!backend) return;
    const gl::FrameLights lights = GatherLights(m_lights);
    const gl::ViewSetup view = ViewOf(camera);
    backend->BeginFrame(m_surface->pixelSize());
    std::vector<DrawItem> items = Gather(camera);
    backend->RenderView(view, items, lights, m_environment, m_stats);
    backend->FinishView(view);
}

std::optional<Image> Renderer::ReadPixels(const RenderTexture& target) {
    gl::Backend* backend = Ready();
    if (!backend) return std::nullopt;
    return backend->ReadTarget(target);
}

}  // namespace engine

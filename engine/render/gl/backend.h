// The OpenGL ES 3.0 side of the renderer: GPU copies of meshes, textures and targets, the shader
// family, and the passes of one camera's view (sun shadows, opaque with instancing, outlines,
// sky, transparent, then edge smoothing and the post effect). Included only by the renderer's
// sources.
#pragma once

#include <GLES3/gl3.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_item.h"
#include "engine/render/environment.h"
#include "engine/render/gl/shaders.h"
#include "engine/render/image.h"
#include "engine/render/overlay.h"
#include "engine/render/renderer.h"

namespace engine::gl {

struct LocalLight {
    Vec3 position;
    float invRangeSquared;
    Vec3 color;
    Vec3 direction;
    float cosHalfAngle;  // -2 for a point light
};

struct FrameLights {
    bool hasSun = false;
    Vec3 towardsSun{0, 1, 0};
    Vec3 sunColor{0};
    bool sunShadows = false;
    std::vector<LocalLight> locals;  // at most four
};

// A full-screen effect over a screen camera's image.
struct PostSettings {
    float weight = 0;  // 0 leaves the image alone
    float saturation = 1, contrast = 1, vignette = 0;
    Vec3 tint{1};
};

struct ViewSetup {
    Mat4 view{1}, proj{1};
    Vec3 position{0}, forward{0, 0, 1};
    float fieldOfView = 60, aspect = 1, nearClip = 0.3f, farClip = 500;
    glm::ivec4 viewport{0};
    CameraClear clear = CameraClear::Sky;
    Color background{0};
    std::shared_ptr<RenderTexture> target;  // null: the screen
    PostSettings post;
};

// What a draw asks of its program, which picks the program's variant.
struct DrawNeeds {
    Skinning skinning = Skinning::None;
    bool textured = true;
    bool heightFill = false;
    bool graded = false;
    uint8_t lights = 0;  // which of the frame's local lights reach it, one bit each
};

class Backend {
public:
    Backend();
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    const std::string& deviceName() const { return m_deviceName; }

    void BeginFrame(IVec2 screen);
    // Items are every candidate of this camera: culled here for the view and for the shadow.
    // A screen camera's view stays in the screen's image target until FinishView smooths and
    // grades it onto the screen; world layers of the overlay are drawn in between.
    void RenderView(const ViewSetup& view, std::vector<DrawItem>& items, const FrameLights& lights,
                    const Environment& env, DrawStats& stats);
    void FinishView(const ViewSetup& view);
    void ClearScreen(Color color);
    // Flat quads in a viewport; viewProj maps the layer's positions to clip space. inScene draws
    // into the screen camera's image before it is finished, hidden behind what stands before it
    // (world layers); otherwise onto the finished screen.
    void DrawOverlay(const OverlayLayer& layer, const Mat4& viewProj, glm::ivec4 viewport,
                     bool inScene, DrawStats& stats);
    void EndFrame();

    std::optional<Image> ReadScreen(IVec2 size);
    std::optional<Image> ReadTarget(const RenderTexture& target);

private:
    // FlatTransparent blends and writes its depth at once: a sprite's one quad cannot hide a part
    // of itself, so it needs no depth pass of its own.
    enum class Pass {
        Opaque,
        Outline,
        DepthPrepass,
        Transparent,
        FlatTransparent,
        Additive,
        Shadow
    };
    enum U {
        kViewProj,
        kOutlineWidth,
        kBones,
        kCameraPos,
        kSkyTop,
        kSkyHorizon,
        kSkyGround,
        kSkyCurve,
        kFog,
        kLinearOutput,
        kColor,
        kMainTex,
        kMainTexST,
        kEmission,
        kFillPercent,
        kFillColor,
        kBlendFactor,
        kBlinkColor,
        kSunDir,
        kSunColor,
        kRamp,
        kAmbientSky,
        kAmbientGround,
        kRim,
        kShadowMap,
        kShadowMatrix,
        kShadowParams,
        kLightCount,
        kLightPos,
        kLightColor,
        kLightSpot,
        kInvViewProj,
        kSource,
        kWeight,
        kGrade,
        kTint,
        kTexel,
        kUniformCount
    };
    struct ProgramInfo {
        GLuint id = 0;
        std::array<GLint, kUniformCount> loc{};
        uint64_t viewSerial = 0;
        const Material* material = nullptr;
        uint8_t lights = 0;  // the local lights its uniforms hold, one bit each; 0: none yet
    };
    struct GpuMesh {
        GLuint vao = 0, vbo = 0, ibo = 0, skin = 0;
        // Where the index buffer's second copy begins, if it has one: the same triangles over
        // the first of each run of vertices that only differ in what the shadow map ignores.
        uint32_t depthIndices = 0;
        bool rigid = false;  // skinned, every vertex wholly on its first bone
        uint64_t version = 0;
        std::weak_ptr<const Mesh> owner;
        bool valid = false;
    };
    struct GpuTexture {
        GLuint id = 0;
        uint64_t version = 0;
        std::weak_ptr<const Texture> owner;
    };
    struct GpuTarget {
        GLuint msaaFbo = 0, colorRb = 0, depthRb = 0, resolveFbo = 0, texture = 0;
        int width = 0, height = 0, samples = 0;
        std::weak_ptr<const RenderTexture> owner;
    };
    struct Instance {
        Mat4 model;
        Vec4 data;
    };
    struct Command {
        Pass pass;
        Program program;
        const DrawItem* item;
        int first, count;
        uint8_t lights = 0;  // which of the frame's local lights reach what it draws
    };
    // Variants: 1 skinned, 2 lit by point and spot lights, 4 untextured, 8 rigidly skinned,
    // 16 filled below a height, 32 graded.
    ProgramInfo& Use(Program p, const DrawNeeds& needs = {});
    ProgramInfo Compile(Program p, Skinning skinning, const FragmentFeatures& features);
    void SetViewUniforms(ProgramInfo& p);
    void SetLightUniforms(ProgramInfo& p, uint8_t lights);
    void SetMaterialUniforms(ProgramInfo& p, const Material& m);
    GpuMesh* Upload(const std::shared_ptr<const Mesh>& mesh);
    GLuint TextureFor(const std::shared_ptr<Texture>& t);
    GpuTarget& TargetFor(const std::shared_ptr<RenderTexture>& t);
    void EnsureShadowMap(int resolution);
    void EnsureSceneTarget(IVec2 size);
    void RenderShadows(const ViewSetup& view, std::vector<DrawItem>& items,
                       const FrameLights& lights, const Environment& env, DrawStats& stats);
    void Execute(std::vector<Command>& commands, std::vector<Instance>& instances,
                 DrawStats& stats);
    void DrawSky(const ViewSetup& view);
    void DrawPost(const ViewSetup& view);
    void CollectGarbage();
    void FreeOverlay();

    std::string m_deviceName;
    // Each program in its variants, as numbered for Use().
    std::array<std::array<ProgramInfo, 64>, static_cast<int>(Program::Count)> m_programs{};
    std::unordered_map<uint64_t, GpuMesh> m_meshes;
    std::unordered_map<uint64_t, GpuTexture> m_textures;
    std::unordered_map<uint64_t, GpuTarget> m_targets;
    GLuint m_white = 0;
    GLuint m_instanceBuffer = 0;
    size_t m_instanceCapacity = 0;
    GLuint m_emptyVao = 0;
    GLuint m_shadowFbo = 0, m_shadowTexture = 0;
    int m_shadowResolution = 0;
    // What the shadow map holds, so that it is drawn again only when that changes.
    uint64_t m_shadowKey = 0;
    bool m_shadowCached = false;
    // The casters that are not posed, on their own: posed figures are drawn over a copy of it.
    GLuint m_stillFbo = 0, m_stillTexture = 0;
    uint64_t m_stillKey = 0;
    bool m_stillCached = false;
    // The shadow map is the still map with the posed casters over it: the texel rectangles they
    // were drawn into, and the still map's key under them. Only those rectangles are copied back
    // before they are drawn again while the still map stands.
    std::vector<glm::ivec4> m_posedRects;  // x, y, width, height
    uint64_t m_posedOverKey = 0;
    bool m_posedOverStill = false;
    // The sphere the light's volume is fitted to, held while the views it serves stay inside.
    struct HeldLight {
        Vec3 center{0};
        float radius = 0;
        Vec3 travel{0};
    } m_heldLight;
    // What screen cameras draw into (one sample): the final pass smooths its edges and grades it
    // onto the screen, which costs far less than multisampling on a software rasteriser.
    struct SceneTarget {
        GLuint fbo = 0, texture = 0, depthRb = 0;
        IVec2 size{0};
    } m_scene;
    IVec2 m_screen{0};
    int m_maxSamples = 1;
    uint64_t m_viewSerial = 0;
    // Triangles sent since the driver was last told to start on what it has (see Execute).
    int m_unflushedTriangles = 0;

    // What the current view sets in every program.
    struct ViewState {
        Mat4 viewProj{1}, invViewProj{1}, shadowMatrix{1};
        Vec3 cameraPos{0};
        bool linearOutput = false;
        bool shadows = false;
        float shadowTexel = 0, normalOffset = 0;
        const FrameLights* lights = nullptr;
        const Environment* env = nullptr;
    } m_state;
    std::vector<Command> m_commands;
    std::vector<Instance> m_instances;
    uint64_t m_frame = 0;

    // The overlay pass (overlay_pass.cpp).
    struct OverlayGl {
        GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
        GLint viewProj = -1, sdf = -1, outline = -1, outlineColor = -1, clip = -1;
        size_t quadCapacity = 0;
    } m_overlay;
};

}  // namespace engine::gl

/*
 * Turns a frame's draw items into OpenGL calls, keeping GPU copies of meshes, textures and render
 * targets by id and version. BeginFrame comes first; RenderView then fills the shared m_state,
 * brings the shadow map up to date, and culls, sorts and batches the items into commands and an
 * instance array that Execute walks. Programs remember the view serial for which their uniforms
 * were set, so a change to m_state has to bump the serial before the next Use. Views of the screen
 * go to an offscreen image that FinishView draws to the window, while render textures are resolved
 * at the end of RenderView.
 */
#include "engine/render/gl/backend.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <span>
#include <stdexcept>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/render/skin_pose.h"

namespace engine::gl {

namespace {

// The order matters: Compile stores the location of entry u in loc[u], and the setters read loc
// through constants such as kViewProj. A name added or moved here needs the same change among
// those constants.
constexpr const char* kUniformNames[] = {
    "u_viewProj",     "u_outlineWidth", "u_bones",         "u_cameraPos", "u_skyTop",
    "u_skyHorizon",   "u_skyGround",    "u_skyCurve",      "u_fog",       "u_linearOutput",
    "u_color",        "u_mainTex",      "u_mainTexST",     "u_emission",  "u_fillPercent",
    "u_fillColor",    "u_blendFactor",  "u_blinkColor",    "u_sunDir",    "u_sunColor",
    "u_ramp",         "u_ambientSky",   "u_ambientGround", "u_rim",       "u_shadowMap",
    "u_shadowMatrix", "u_shadowParams", "u_lightCount",    "u_lightPos",  "u_lightColor",
    "u_lightSpot",    "u_invViewProj",  "u_source",        "u_weight",    "u_grade",
    "u_tint",         "u_texel"};

// The source unit also serves as the working unit when targets are created, so that creating one
// doesn't push the shadow map off its own unit.
constexpr int kMainUnit = 0, kShadowUnit = 1, kSourceUnit = 2;
// Position 3, normal 3, colour 4 and uv 2 floats; the offsets 0, 3, 6 and 10 in Upload follow from
// this layout.
constexpr int kFloatsPerVertex = 12;
constexpr int kFlushTriangles = 6000;  // a batch of work for the rasteriser (see Execute)
constexpr float kShadowSlack = 1.15f;  // the light's held volume, to the sphere a view needs

// Throws with the driver's log when the source does not compile, after deleting the shader object.
// The last argument names the program in the message.
GLuint CompileShader(GLenum type, const std::string& source, const char* what) {
    GLuint s = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char logText[4096] = {};
        glGetShaderInfoLog(s, sizeof logText, nullptr, logText);
        glDeleteShader(s);
        throw std::runtime_error(fmt::format("{} shader does not compile: {}", what, logText));
    }
    return s;
}

void SetColor3(GLint loc, Color c) { glUniform3f(loc, c.r, c.g, c.b); }

}  // namespace

Backend::Backend() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null without a current context, so this stops construction before any GL
    // object is made.
    if (!version) throw std::runtime_error("no GL context is current");
    m_deviceName = fmt::format("{} ({})", version, renderer ? renderer : "?");
    glGetIntegerv(GL_MAX_SAMPLES, &m_maxSamples);

    // One white texel is bound where a material has no texture, and where a render texture is
    // sampled before a view has drawn into it.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    // GL's default minifying filter expects mipmaps, and without them this texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenBuffers(1, &m_instanceBuffer);
    // The sky, post and depth copy draws use three vertices without attributes, but a core context
    // still wants a vertex array bound for them.
    glGenVertexArrays(1, &m_emptyVao);
    // Pixel rows are tightly packed in both directions; ReadScreen and ReadTarget count on a
    // stride of exactly width times 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // A small map gives the shadow sampler a valid depth texture before a view asks for shadows.
    // RenderShadows replaces its storage at the wanted resolution.
    EnsureShadowMap(16);
}

// The GL context must still be current here. Names that were not created are 0, such as the skin
// buffer of a mesh without bones, and the glDelete calls for buffers, textures and framebuffers
// ignore 0.
Backend::~Backend() {
    FreeOverlay();
    for (auto& [id, m] : m_meshes) {
        glDeleteVertexArrays(1, &m.vao);
        GLuint b[] = {m.vbo, m.ibo, m.skin};
        glDeleteBuffers(3, b);
    }
    for (auto& [id, t] : m_textures) glDeleteTextures(1, &t.id);
    auto freeTarget = [](GpuTarget& t) {
        glDeleteFramebuffers(1, &t.msaaFbo);
        glDeleteFramebuffers(1, &t.resolveFbo);
        GLuint rb[] = {t.colorRb, t.depthRb};
        glDeleteRenderbuffers(2, rb);
        glDeleteTextures(1, &t.texture);
    };
    for (auto& [id, t] : m_targets) freeTarget(t);
    glDeleteFramebuffers(1, &m_scene.fbo);
    glDeleteTextures(1, &m_scene.texture);
    glDeleteRenderbuffers(1, &m_scene.depthRb);
    for (auto& variants : m_programs)
        for (ProgramInfo& p : variants)
            if (p.id) glDeleteProgram(p.id);
    glDeleteTextures(1, &m_white);
    glDeleteTextures(1, &m_shadowTexture);
    glDeleteFramebuffers(1, &m_shadowFbo);
    glDeleteFramebuffers(1, &m_stillFbo);
    glDeleteTextures(1, &m_stillTexture);
    glDeleteBuffers(1, &m_instanceBuffer);
    glDeleteVertexArrays(1, &m_emptyVao);
}

// Builds one variant of a program, looks up its uniforms and ties its samplers to their units. It
// leaves the new program in use and throws when compiling or linking fails.
Backend::ProgramInfo Backend::Compile(Program p, Skinning skinning,
                                      const FragmentFeatures& features) {
    // Indexed by the value of Program, so the names have to stay in the order of that enum.
    static constexpr const char* kNames[] = {"toon", "unlit", "depth",  "outline",
                                             "sky",  "post",  "sprite", "depth copy"};
    const char* name = kNames[static_cast<int>(p)];
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, VertexSource(p, skinning), name);
    const GLuint fs = CompileShader(GL_FRAGMENT_SHADER, FragmentSource(p, features), name);
    ProgramInfo info;
    info.id = glCreateProgram();
    glAttachShader(info.id, vs);
    glAttachShader(info.id, fs);
    glLinkProgram(info.id);
    // This marks the shaders for deletion; GL keeps them while they are attached to the program,
    // so they go when it goes.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(info.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        char logText[4096] = {};
        glGetProgramInfoLog(info.id, sizeof logText, nullptr, logText);
        throw std::runtime_error(fmt::format("{} program does not link: {}", name, logText));
    }
    // A uniform that this variant doesn't have gets location -1, which glUniform calls ignore. The
    // setters can therefore send the same set to whichever variant is in use.
    for (int u = 0; u < kUniformCount; ++u)
        info.loc[u] = glGetUniformLocation(info.id, kUniformNames[u]);
    glUseProgram(info.id);
    // Sampler units are part of the program's own state, so setting them once at creation is
    // enough.
    glUniform1i(info.loc[kMainTex], kMainUnit);
    glUniform1i(info.loc[kShadowMap], kShadowUnit);
    glUniform1i(info.loc[kSource], kSourceUnit);
    return info;
}

// Selects a variant, compiles it on first use, makes it current and brings its view and light
// uniforms up to date. Later glUniform calls act on the current program, so Execute and DrawPost
// call this before setting their own values.
Backend::ProgramInfo& Backend::Use(Program p, const DrawNeeds& needs) {
    const bool toon = p == Program::Toon;
    FragmentFeatures features;
    // Local lights and height fill count for Toon alone, and grading for Post alone. Without this,
    // an unlit draw within reach of a light would pick a separate variant for no gain.
    features.localLights = toon && needs.lights != 0;
    features.textured = needs.textured;
    features.heightFill = toon && needs.heightFill;
    features.graded = p == Program::Post && needs.graded;
    const bool lit = features.localLights;
    // One bit for each choice: 1 skinned, 2 local lights, 4 untextured, 8 rigid skinning, 16
    // height fill, 32 grading. A textured rigid figure with lights gives 1 + 2 + 8 = 11, and the
    // highest possible index is 63.
    const int variant = (needs.skinning != Skinning::None ? 1 : 0) | (lit ? 2 : 0) |
                        (features.textured ? 0 : 4) | (needs.skinning == Skinning::Rigid ? 8 : 0) |
                        (features.heightFill ? 16 : 0) | (features.graded ? 32 : 0);
    ProgramInfo& info = m_programs[static_cast<int>(p)][variant];
    if (!info.id) info = Compile(p, needs.skinning, features);
    glUseProgram(info.id);
    // The serial stands for the contents of m_state. A program last used under an older serial
    // gets the whole set again, and forgets its material and light mask so that those are sent
    // again too.
    if (info.viewSerial != m_viewSerial) {
        SetViewUniforms(info);
        info.viewSerial = m_viewSerial;
        info.material = nullptr;
        info.lights = 0;
    }
    // A lit draw has a mask other than 0, so the reset to 0 above makes the first lit draw of a
    // view send its lights.
    if (lit && info.lights != needs.lights) {
        SetLightUniforms(info, needs.lights);
        info.lights = needs.lights;
    }
    return info;
}

void Backend::SetViewUniforms(ProgramInfo& p) {
    const auto& l = p.loc;
    const Environment& env = *m_state.env;
    glUniformMatrix4fv(l[kViewProj], 1, GL_FALSE, glm::value_ptr(m_state.viewProj));
    glUniformMatrix4fv(l[kInvViewProj], 1, GL_FALSE, glm::value_ptr(m_state.invViewProj));
    glUniform3fv(l[kCameraPos], 1, glm::value_ptr(m_state.cameraPos));
    SetColor3(l[kSkyTop], env.skyTop);
    SetColor3(l[kSkyHorizon], env.skyHorizon);
    SetColor3(l[kSkyGround], env.skyGround);
    glUniform1f(l[kSkyCurve], env.skyCurve);
    glUniform4f(l[kFog], env.fogStart, env.fogEnd, env.fogDensity, env.fog ? 1.0f : 0.0f);
    glUniform1f(l[kLinearOutput], m_state.linearOutput ? 1.0f : 0.0f);
    const FrameLights& lights = *m_state.lights;
    glUniform3fv(l[kSunDir], 1, glm::value_ptr(lights.towardsSun));
    // Without a sun its colour is sent as black, so the shader needs no separate switch for it.
    glUniform3fv(l[kSunColor], 1, glm::value_ptr(lights.hasSun ? lights.sunColor : Vec3(0)));
    glUniform2f(l[kRamp], env.rampStart, env.rampEnd);
    SetColor3(l[kAmbientSky], env.ambientSky);
    SetColor3(l[kAmbientGround], env.ambientGround);
    // Strength is multiplied into the colour here. The power is clamped to 2 to 3 and sent as 0 to
    // 1 in the last component: 2.5 becomes 0.5, and the default 3 becomes 1.
    glUniform4f(l[kRim], env.rimColor.r * env.rimStrength, env.rimColor.g * env.rimStrength,
                env.rimColor.b * env.rimStrength, std::clamp(env.rimPower, 2.0f, 3.0f) - 2);
    glUniformMatrix4fv(l[kShadowMatrix], 1, GL_FALSE, glm::value_ptr(m_state.shadowMatrix));
    // The last component is the switch for shadows. RenderShadows clears it when a view has none,
    // in which case the matrix beside it may be left from an earlier view.
    glUniform4f(l[kShadowParams], env.shadowStrength, m_state.normalOffset, m_state.shadowTexel,
                m_state.shadows ? 1.0f : 0.0f);
}

// The lights of the mask, packed from the first slot: the shader loops over only as many.
void Backend::SetLightUniforms(ProgramInfo& p, uint8_t mask) {
    const auto& l = p.loc;
    const auto& locals = m_state.lights->locals;
    Vec4 pos[4]{}, color[4]{}, spot[4]{};
    int count = 0;
    for (size_t i = 0; i < locals.size() && count < 4; ++i) {
        // Bit i stands for locals[i]. Mask 10, binary 1010, puts lights 1 and 3 into slots 0 and 1
        // and gives a count of 2.
        if (!((mask >> i) & 1u)) continue;
        const LocalLight& ll = locals[i];
        pos[count] = Vec4(ll.position, ll.invRangeSquared);
        color[count] = Vec4(ll.color, 1);
        spot[count] = Vec4(ll.direction, ll.cosHalfAngle);
        ++count;
    }
    glUniform1i(l[kLightCount], count);
    // The four slots are sent whatever the count; those past it hold zeros.
    glUniform4fv(l[kLightPos], 4, glm::value_ptr(pos[0]));
    glUniform4fv(l[kLightColor], 4, glm::value_ptr(color[0]));
    glUniform4fv(l[kLightSpot], 4, glm::value_ptr(spot[0]));
}

void Backend::SetMaterialUniforms(ProgramInfo& p, const Material& m) {
    if (p.material == &m) return;
    p.material = &m;
    const auto& l = p.loc;
    glUniform4fv(l[kColor], 1, glm::value_ptr(m.color()));
    const auto tex = m.GetTexture("_MainTex");
    const Vec2 scale = m.GetTextureScale("_MainTex"), offset = m.GetTextureOffset("_MainTex");
    // Scale goes in xy and offset in zw, packed into one vector.
    glUniform4f(l[kMainTexST], scale.x, scale.y, offset.x, offset.y);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, tex ? TextureFor(tex) : m_white);
    if (m.shader() == ShaderKind::Toon) {
        SetColor3(l[kEmission], m.GetColor("_EmissionColor"));
        glUniform1f(l[kFillPercent], m.GetFloat("_FillPercent"));
        glUniform4fv(l[kFillColor], 1, glm::value_ptr(m.GetColor("_FillColor")));
        glUniform1f(l[kBlendFactor], Clamp01(m.GetFloat("_BlendFactor")));
        glUniform4fv(l[kBlinkColor], 1, glm::value_ptr(m.GetColor("_BlinkColor")));
    }
}

namespace {

// The mesh's indices, each naming the first vertex of the same position, bones and weights.
void WeldForDepth(const MeshData& d, std::span<uint32_t> out) {
    // Normals, colours and uvs are left out because they don't move a vertex. A box of 24
    // vertices, split for its hard edges and all on one bone, comes down to 8.
    struct Key {
        Vec3 position;
        glm::u8vec4 bones;
        Vec4 weights;
        bool operator==(const Key&) const = default;
    };
    struct Hash {
        size_t operator()(const Key& k) const {
            size_t h = 1469598103934665603ull;
            const float values[] = {k.position.x, k.position.y, k.position.z, k.weights.x,
                                    k.weights.y,  k.weights.z,  k.weights.w};
            for (float v : values)  // + 0: minus zero equals zero, so it must hash alike
                h = (h ^ std::bit_cast<uint32_t>(v + 0.0f)) * 1099511628211ull;
            return (h ^ std::bit_cast<uint32_t>(k.bones)) * 1099511628211ull;
        }
    };
    std::unordered_map<Key, uint32_t, Hash> first;
    std::vector<uint32_t> to(d.positions.size());
    for (size_t i = 0; i < d.positions.size(); ++i) {
        // A missing weight list means full weight on the first bone. Upload writes the same
        // default into the skin buffer, and the two must agree for welded vertices to move alike.
        const Key k{d.positions[i], d.boneIndices[i],
                    d.boneWeights.empty() ? Vec4(1, 0, 0, 0) : d.boneWeights[i]};
        // try_emplace keeps the entry that is already there, so a repeated key yields the earlier
        // vertex. The result points at vertices that exist in the buffer, and no second vertex
        // buffer is needed.
        to[i] = first.try_emplace(k, static_cast<uint32_t>(i)).first->second;
    }
    for (size_t i = 0; i < d.indices.size(); ++i) out[i] = to[d.indices[i]];
}

}  // namespace

// Returns the GPU copy of a mesh, refilled when its version has moved on, or null when its data
// fails validation; Execute skips the draw on null.
Backend::GpuMesh* Backend::Upload(const std::shared_ptr<const Mesh>& mesh) {
    GpuMesh& g = m_meshes[mesh->id()];
    if (g.vao && g.version == mesh->version()) return g.valid ? &g : nullptr;
    // The owner is held weakly, so this cache doesn't keep a mesh alive; CollectGarbage frees the
    // GPU copy once the mesh is gone.
    g.owner = mesh;
    // Recorded before validation, so that a mesh with bad data is logged once for a version and
    // not again at each draw.
    g.version = mesh->version();
    const MeshData& d = mesh->data();
    try {
        d.Validate();
    } catch (const std::exception& e) {
        log::Error("mesh '{}' is not drawn: {}", mesh->name(), e.what());
        g.valid = false;
        if (!g.vao) glGenVertexArrays(1, &g.vao);
        return nullptr;
    }
    if (!g.vao) {
        glGenVertexArrays(1, &g.vao);
        glGenBuffers(1, &g.vbo);
        glGenBuffers(1, &g.ibo);
    }
    const size_t n = d.positions.size();
    std::vector<float> v(n * kFloatsPerVertex);
    for (size_t i = 0; i < n; ++i) {
        float* o = &v[i * kFloatsPerVertex];
        // Streams that the mesh lacks are filled with an upward normal, white and uv 0, so that
        // one vertex layout serves meshes with and without them.
        const Vec3 nrm = d.normals.empty() ? axis::kUp : d.normals[i];
        const Color c = d.colors.empty() ? Color(1) : d.colors[i];
        const Vec2 uv = d.uvs.empty() ? Vec2(0) : d.uvs[i];
        const float vals[kFloatsPerVertex] = {d.positions[i].x,
                                              d.positions[i].y,
                                              d.positions[i].z,
                                              nrm.x,
                                              nrm.y,
                                              nrm.z,
                                              c.r,
                                              c.g,
                                              c.b,
                                              c.a,
                                              uv.x,
                                              uv.y};
        std::copy(std::begin(vals), std::end(vals), o);
    }
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(),
                 GL_DYNAMIC_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Offsets are counted in floats: at(3) is byte 12, where the normal starts.
    auto at = [](int floats) {
        return reinterpret_cast<const void*>(static_cast<uintptr_t>(floats * sizeof(float)));
    };
    glEnableVertexAttribArray(attr::kPosition);
    glVertexAttribPointer(attr::kPosition, 3, GL_FLOAT, GL_FALSE, stride, at(0));
    glEnableVertexAttribArray(attr::kNormal);
    glVertexAttribPointer(attr::kNormal, 3, GL_FLOAT, GL_FALSE, stride, at(3));
    glEnableVertexAttribArray(attr::kColor);
    glVertexAttribPointer(attr::kColor, 4, GL_FLOAT, GL_FALSE, stride, at(6));
    glEnableVertexAttribArray(attr::kUv);
    glVertexAttribPointer(attr::kUv, 2, GL_FLOAT, GL_FALSE, stride, at(10));
    if (!d.boneIndices.empty()) {
        if (!g.skin) glGenBuffers(1, &g.skin);
        struct Skin {
            glm::u8vec4 index;
            Vec4 weight;
        };
        std::vector<Skin> s(n);
        // Each vertex wholly on one bone (a figure built of rigid parts): the vertex stage then
        // reads one bone's matrix instead of blending four, and draws the same.
        g.rigid = true;
        for (size_t i = 0; i < n; ++i) {
            s[i].index = d.boneIndices[i];
            s[i].weight = d.boneWeights.empty() ? Vec4(1, 0, 0, 0) : d.boneWeights[i];
            // The comparison is exact and covers the whole mesh: a single vertex weighted 0.5 and
            // 0.5 turns it over to blended skinning.
            g.rigid = g.rigid && s[i].weight == Vec4(1, 0, 0, 0);
        }
        glBindBuffer(GL_ARRAY_BUFFER, g.skin);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.size() * sizeof(Skin)), s.data(),
                     GL_DYNAMIC_DRAW);
        glEnableVertexAttribArray(attr::kBoneIndex);
        // Not normalised, so the shader receives the index itself: bone 7 arrives as 7.0, where a
        // normalised byte would arrive as 7/255.
        glVertexAttribPointer(attr::kBoneIndex, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Skin),
                              nullptr);
        glEnableVertexAttribArray(attr::kBoneWeight);
        glVertexAttribPointer(attr::kBoneWeight, 4, GL_FLOAT, GL_FALSE, sizeof(Skin),
                              reinterpret_cast<const void*>(offsetof(Skin, weight)));
    } else {
        // The vertex array is reused when a mesh gets new data. One that had bones before would
        // otherwise go on reading its old skin buffer, which may be too short for the new
        // vertices.
        glDisableVertexAttribArray(attr::kBoneIndex);
        glDisableVertexAttribArray(attr::kBoneWeight);
    }
    // A posed figure's shadow is drawn every frame, from positions and bones alone; its hard
    // edges split each corner into several vertices that the shadow needs only once, and a
    // software rasteriser shades every vertex a draw names.
    std::vector<uint32_t> indices = d.indices;
    // Where the welded indices start in the index buffer; 0 without bones, which makes the shadow
    // pass draw the ordinary ones. With 300 indices the welded copy starts at 300, and a submesh
    // that starts at 60 is drawn from 360 for shadows.
    g.depthIndices = 0;
    if (!d.boneIndices.empty()) {
        g.depthIndices = static_cast<uint32_t>(indices.size());
        indices.resize(indices.size() * 2);
        WeldForDepth(d, std::span(indices).subspan(g.depthIndices));
    }
    // The element buffer binding belongs to the vertex array, so it has to be made while that
    // array is bound. Attribute pointers instead capture the array buffer bound at the time of
    // their call.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_DYNAMIC_DRAW);
    // Four matrix columns and one data vector, advancing once per instance instead of once per
    // vertex. The loop relies on kData following the four columns. Their pointers are left to
    // Execute, since the offset differs from command to command.
    for (int i = 0; i < 5; ++i) {
        glEnableVertexAttribArray(attr::kModel0 + i);
        glVertexAttribDivisor(attr::kModel0 + i, 1);
    }
    glBindVertexArray(0);
    g.valid = true;
    return &g;
}

GLuint Backend::TextureFor(const std::shared_ptr<Texture>& t) {
    if (t->renderTarget()) {
        auto it = m_targets.find(t->id());
        // A render texture that no view has drawn into has no GPU target yet and reads as white.
        return it == m_targets.end() ? m_white : it->second.texture;
    }
    GpuTexture& g = m_textures[t->id()];
    if (g.id && g.version == t->version()) return g.id;
    if (!g.id) glGenTextures(1, &g.id);
    g.owner = t;
    g.version = t->version();
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
    glBindTexture(GL_TEXTURE_2D, g.id);
    // With the sRGB format GL converts to linear when sampling, so colour textures are lit in
    // linear space, while data textures pass through unchanged.
    glTexImage2D(GL_TEXTURE_2D, 0, t->srgb() ? GL_SRGB8_ALPHA8 : GL_RGBA8, t->width(), t->height(),
                 0, GL_RGBA, GL_UNSIGNED_BYTE, t->image().rgba.data());
    const bool linear = t->filter == FilterMode::Bilinear;
    // Mipmaps are derived from the level just uploaded, so this has to follow glTexImage2D each
    // time the image changes.
    if (t->mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    t->mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                               : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = t->wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return g.id;
}

// Returns the target's GPU objects, allocating again when its size or sample count changes.
// Drawing goes to multisampled renderbuffers in msaaFbo, and the texture that materials sample is
// filled when RenderView resolves into resolveFbo.
Backend::GpuTarget& Backend::TargetFor(const std::shared_ptr<RenderTexture>& rt) {
    GpuTarget& t = m_targets[rt->id()];
    // The request is limited to what the device offers: 8 samples on a device with 4 become 4, and
    // 0 becomes 1. The comparison below uses the limited number, or a request beyond the limit
    // would allocate again at every call.
    const int samples = std::clamp(rt->samples(), 1, std::max(m_maxSamples, 1));
    if (t.msaaFbo && t.width == rt->width() && t.height == rt->height() && t.samples == samples)
        return t;
    if (!t.msaaFbo) {
        glGenFramebuffers(1, &t.msaaFbo);
        glGenFramebuffers(1, &t.resolveFbo);
        glGenRenderbuffers(1, &t.colorRb);
        glGenRenderbuffers(1, &t.depthRb);
        glGenTextures(1, &t.texture);
    }
    t.owner = rt;
    t.width = rt->width();
    t.height = rt->height();
    t.samples = samples;
    glBindRenderbuffer(GL_RENDERBUFFER, t.colorRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_SRGB8_ALPHA8, t.width, t.height);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthRb);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, t.width,
                                     t.height);
    glBindFramebuffer(GL_FRAMEBUFFER, t.msaaFbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.colorRb);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("render texture {}x{} is not complete", t.width, t.height);
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);  // not the shadow map's unit
    glBindTexture(GL_TEXTURE_2D, t.texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, t.resolveFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
    // Ends on framebuffer 0, so a caller that wants to draw into the target binds it after this
    // call.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

// Allocates two depth maps of one size: the map that the shaders sample, and one that keeps the
// shadows of still casters alone. Both keep their names when the resolution changes.
void Backend::EnsureShadowMap(int resolution) {
    if (m_shadowTexture && m_shadowResolution == resolution) return;
    if (!m_shadowTexture) {
        glGenTextures(1, &m_shadowTexture);
        glGenFramebuffers(1, &m_shadowFbo);
    }
    m_shadowResolution = resolution;
    // New storage has no defined contents. Without dropping these marks, an unchanged key would
    // let RenderShadows skip the draw and leave the maps unfilled.
    m_shadowCached = false;
    m_stillCached = false;
    m_posedOverStill = false;
    if (!m_stillFbo) {
        glGenFramebuffers(1, &m_stillFbo);
        glGenTextures(1, &m_stillTexture);
    }
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, m_stillTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    // No comparison mode on this one: the depth copy needs the stored depth itself, unfiltered.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, m_stillFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_stillTexture, 0);
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, m_shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, resolution, resolution, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of comparing a reference depth with the stored one.
    // Together with the linear filter, neighbouring outcomes are blended, which softens the edge
    // of a shadow.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowTexture, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Backend::EnsureSceneTarget(IVec2 size) {
    if (m_scene.fbo && m_scene.size == size) return;
    if (!m_scene.fbo) {
        glGenFramebuffers(1, &m_scene.fbo);
        glGenTextures(1, &m_scene.texture);
        glGenRenderbuffers(1, &m_scene.depthRb);
    }
    m_scene.size = size;
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);  // not the shadow map's unit
    glBindTexture(GL_TEXTURE_2D, m_scene.texture);
    // A plain format and not an sRGB one, because the shaders encode the colour themselves for
    // this target; GL would otherwise encode it a second time.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, m_scene.depthRb);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, m_scene.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_scene.texture, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              m_scene.depthRb);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        log::Error("the screen's {}x{} image target is not complete", size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Backend::BeginFrame(IVec2 screen) {
    // Kept for the rest of the frame: ClearScreen uses it for the viewport and RenderView for the
    // size of the scene image.
    m_screen = screen;
    ++m_frame;
    glEnable(GL_DEPTH_TEST);
    glFrontFace(GL_CW);  // the world is left-handed: clockwise faces the viewer
    glDisable(GL_SCISSOR_TEST);
}

void Backend::ClearScreen(Color c) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_screen.x, m_screen.y);
    // glClear obeys the write masks, so both are opened in case an earlier pass left them closed.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Backend::EndFrame() {
    // Looking for dead owners walks the three caches whole, so it is done on one frame in 60; what
    // has died keeps its GPU memory until then.
    if ((m_frame % 60) == 0) CollectGarbage();
    // The error may come from a call made at some point since the flag was last read, so the
    // message tells that something failed but not which call.
    const GLenum e = glGetError();
    if (e != GL_NO_ERROR) log::Warning("GL error 0x{:x} while drawing a frame", e);
}

void Backend::CollectGarbage() {
    // An entry goes when its weak owner has expired. The GL names are deleted before the entry is
    // erased, as they are stored nowhere else.
    std::erase_if(m_meshes, [](auto& kv) {
        const GpuMesh& m = kv.second;
        if (!m.owner.expired()) return false;
        glDeleteVertexArrays(1, &m.vao);
        GLuint b[] = {m.vbo, m.ibo, m.skin};
        glDeleteBuffers(3, b);
        return true;
    });
    std::erase_if(m_textures, [](auto& kv) {
        if (!kv.second.owner.expired()) return false;
        glDeleteTextures(1, &kv.second.id);
        return true;
    });
    std::erase_if(m_targets, [](auto& kv) {
        const GpuTarget& t = kv.second;
        if (!t.owner.expired()) return false;
        glDeleteFramebuffers(1, &t.msaaFbo);
        glDeleteFramebuffers(1, &t.resolveFbo);
        GLuint rb[] = {t.colorRb, t.depthRb};
        glDeleteRenderbuffers(2, rb);
        glDeleteTextures(1, &t.texture);
        return true;
    });
}

namespace {

// Which of the frame's local lights reach a box, one bit each: a light adds nothing beyond its
// range, so a draw out of every light's reach is shaded without the lights' loop.
uint8_t LightsReaching(const FrameLights& lights, const Bounds& b) {
    uint8_t mask = 0;
    // Stops at 4, the number of slots SetLightUniforms fills, so a light beyond that gets no bit.
    for (size_t i = 0; i < lights.locals.size() && i < 4; ++i) {
        const LocalLight& l = lights.locals[i];
        // From the light to the nearest point of the box, zero when the light is inside. For a
        // light at x 10 and a box that ends at x 4 the square is 36: with range 8, 36/64 is below
        // 1 and the light counts, with range 5, 36/25 is not. An empty box is taken as reached.
        const Vec3 d = glm::clamp(l.position, b.min, b.max) - l.position;
        if (b.empty() || glm::dot(d, d) * l.invRangeSquared < 1)
            mask |= static_cast<uint8_t>(1u << i);
    }
    return mask;
}

// Both are needed: a skinned mesh without a pose, or a pose on a mesh without bones, is drawn as a
// plain mesh.
bool Skinned(const DrawItem& d) { return !d.bones.empty() && d.mesh->skinned(); }

Program ProgramOf(const Material& m) {
    switch (m.shader()) {
        case ShaderKind::Toon: return Program::Toon;
        case ShaderKind::Unlit: return Program::Unlit;
        case ShaderKind::Sprite: return Program::Sprite;
    }
    return Program::Toon;
}

// Same mesh range, same material, no bones: one instanced draw.
bool Batches(const DrawItem& a, const DrawItem& b) {
    // Bones are one uniform array for a whole draw, so two figures with different poses can't
    // share one.
    return a.mesh == b.mesh && a.subMesh == b.subMesh && a.material == b.material && !Skinned(a) &&
           !Skinned(b);
}

}  // namespace

// Works out the light's volume, picks the casters and redraws the map where something changed. It
// relies on RenderView having filled m_state: it culls with the camera's viewProj, puts the
// light's matrix in its place while drawing, and restores it at the end.
void Backend::RenderShadows(const ViewSetup& view, std::vector<DrawItem>& items,
                            const FrameLights& lights, const Environment& env, DrawStats& stats) {
    m_state.shadows = false;
    if (!env.shadows || !lights.hasSun || !lights.sunShadows) return;
    EnsureShadowMap(std::clamp(env.shadowResolution, 256, 4096));

    // A sphere around the slice of the view that gets shadows, the light looking at it.
    const float d = std::min(env.shadowDistance, view.farClip);
    // k is the squared distance from the view axis to a corner of the far end. The centre is
    // placed as far from the camera as from those corners, but not beyond the far end. With 60
    // degrees, aspect 1 and 45 m, k is 1350, the centre lies 37.5 m ahead and the radius is 37.5 m
    // too.
    const float halfH = std::tan(view.fieldOfView * 0.5f * kDeg2Rad) * d;
    const float k = halfH * halfH * (1 + view.aspect * view.aspect);
    const float along = std::min((d * d + k) / (2 * d), d);
    const Vec3 travel = -lights.towardsSun;
    // The light's volume is held while the sphere this view needs stays inside it. Held a
    // little larger than the view needs, it lets what stands still keep its map until the camera
    // has moved some metres, instead of being drawn again on every frame the camera moves.
    {
        const float needs = std::sqrt((d - along) * (d - along) + k);
        const Vec3 middle = view.position + view.forward * along;
        // The held volume must have the same light direction and contain the needed sphere. A need
        // of 37.5 m is held with a radius of about 43.1 m, so the centre can drift some 5.6 m. The
        // last test lets go of a volume grown too large for the need, which would waste texels;
        // its 1.02 absorbs small differences.
        const bool holds =
            m_heldLight.radius > 0 && m_heldLight.travel == travel &&
            glm::distance(middle, m_heldLight.center) + needs <= m_heldLight.radius &&
            m_heldLight.radius <= needs * kShadowSlack * 1.02f;
        if (!holds) m_heldLight = {middle, needs * kShadowSlack, travel};
    }
    const float radius = m_heldLight.radius;
    const Vec3 center = m_heldLight.center;
    // A sun almost straight overhead would be parallel to the up vector and leave the rotation
    // undefined, so another axis takes its place.
    const Quat rot = LookRotation(travel, std::abs(travel.y) > 0.99f ? axis::kForward : axis::kUp);
    const float reach = radius + 60;  // metres behind the sphere that casters may stand
    // Rotation alone, with no position: the texel grid is thus fixed to the world, which is what
    // lets the snapping below work.
    const Mat4 lightView = glm::inverse(Trs(Vec3(0), rot, Vec3(1)));
    // Snap the centre to whole texels so that shadows don't shimmer as the camera moves.
    const float texel = 2 * radius / static_cast<float>(m_shadowResolution);
    Vec3 lc = Vec3(lightView * Vec4(center, 1));
    // The centre moves in whole texels: with radius 40 and 2048 texels, steps of about 4 cm. A
    // still edge then falls on the same texels from one volume to the next of equal size. Depth
    // needs no snapping.
    lc.x = std::floor(lc.x / texel) * texel;
    lc.y = std::floor(lc.y / texel) * texel;
    const Mat4 proj = glm::ortho(lc.x - radius, lc.x + radius, lc.y - radius, lc.y + radius,
                                 lc.z - reach, lc.z + radius);
    const Mat4 lightVP = proj * lightView;
    // Takes clip coordinates from -1 to 1 into 0 to 1, as texture coordinates and stored depth
    // have them: -1 becomes 0, and 0 becomes 0.5.
    const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    m_state.shadowMatrix = bias * lightVP;
    m_state.shadowTexel = 1.0f / static_cast<float>(m_shadowResolution);
    // One and a half texels in metres, so the offset grows with the texel when the volume gets
    // larger.
    m_state.normalOffset = texel * 1.5f;
    m_state.shadows = true;

    // A caster matters only where its shadow can land in this view: its box, swept along the
    // light down to the lowest receiver, must meet the view (a posed figure's, drawn every
    // frame) or the held volume (what stands still, whose map is kept while the volume is) as
    // well as the light's volume. Most of the set off to the sides and behind the camera drops
    // out before any vertex is shaded.
    float floorY = std::numeric_limits<float>::max();
    // The lowest point of what receives shadows. Without a receiver it stays at the largest float,
    // the drop below comes out as 0 and a caster is tested by its own box.
    for (const DrawItem& it : items)
        if (it.receiveShadows && !it.bounds.empty()) floorY = std::min(floorY, it.bounds.min.y);
    const Frustum frustum(lightVP), viewFrustum(m_state.viewProj);
    const Bounds held = Bounds::FromCenterSize(center, Vec3(2 * radius));
    auto shadowsInto = [&](const Bounds& b, bool posed) {
        // The early return also keeps the division below away from a travel.y near zero.
        if (travel.y > -0.05f) return true;  // a grazing sun throws shadows without end
        // Follows the light down from the top of the box to the floor. With the top 3 m above it
        // and travel (0.6, -0.8, 0), the factor is 3.75 and the drop (2.25, -3, 0).
        const Vec3 drop = travel * (std::max(b.max.y - floorY, 0.0f) / -travel.y);
        Bounds swept = b;
        // A box around both ends of the sweep contains everything between them.
        swept.Encapsulate(Bounds{b.min + drop, b.max + drop});
        if (posed) return viewFrustum.Intersects(swept);
        // Testing still casters against the view instead would change their list, and so the key,
        // whenever the camera turned, and the kept map would be drawn again.
        return glm::all(glm::lessThanEqual(swept.min, held.max)) &&
               glm::all(glm::greaterThanEqual(swept.max, held.min));
    };
    m_commands.clear();
    m_instances.clear();
    std::vector<const DrawItem*> casters;
    auto posed = [](const DrawItem& d) { return Skinned(d) || d.moving; };
    // Additive materials and those with an alpha below 0.5 cast nothing. The frustum here is the
    // light's, and it also turns away casters with empty bounds.
    for (const DrawItem& it : items)
        if (it.castShadows && it.material->blend != BlendMode::Additive &&
            it.material->color().a >= 0.5f && frustum.Intersects(it.bounds) &&
            shadowsInto(it.bounds, posed(it)))
            casters.push_back(&it);
    // What stands still first (kept in a map of its own while it stays so), what moves after:
    // posed figures, and what was carried lately.
    std::stable_sort(casters.begin(), casters.end(), [&](const DrawItem* a, const DrawItem* b) {
        // Where the two differ, returning the flag of b puts the one without it first. The id and
        // submesh that follow bring equal mesh ranges side by side, as the batching below merges
        // neighbours only.
        if (posed(*a) != posed(*b)) return posed(*b);
        if (Skinned(*a) != Skinned(*b)) return Skinned(*b);
        if (a->mesh->id() != b->mesh->id()) return a->mesh->id() < b->mesh->id();
        return a->subMesh < b->subMesh;
    });
    size_t stillCommands = 0;
    for (size_t i = 0; i < casters.size();) {
        size_t j = i + 1;
        // Depth needs no material: any instances of one mesh range batch together.
        while (j < casters.size() && casters[j]->mesh == casters[i]->mesh &&
               casters[j]->subMesh == casters[i]->subMesh && !Skinned(*casters[i]) &&
               !Skinned(*casters[j]) && posed(*casters[i]) == posed(*casters[j]))
            ++j;
        // Still casters were sorted to the front, so their commands form a prefix; the count is
        // the size after this push.
        if (!posed(*casters[i])) stillCommands = m_commands.size() + 1;
        m_commands.push_back({Pass::Shadow, Program::Depth, casters[i],
                              static_cast<int>(m_instances.size()), static_cast<int>(j - i)});
        for (size_t k2 = i; k2 < j; ++k2) m_instances.push_back({casters[k2]->model, Vec4(0)});
        i = j;
    }

    // The map stays as it is while nothing it shows has changed: same light volume, and every
    // caster the same mesh, range, sides and pose as when it was drawn.
    uint64_t key = 1469598103934665603ull;
    auto mix = [&key](const void* data, size_t bytes) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < bytes; ++i) key = (key ^ b[i]) * 1099511628211ull;
    };
    // The matrix covers the volume's place, its size and the light's direction in one go.
    mix(&lightVP, sizeof lightVP);
    // Still commands come first, so the running key right after the last of them depends on the
    // light and the still casters alone. A figure that moves changes the full key but not this
    // one.
    uint64_t stillKey = key;
    for (size_t i = 0; i < m_commands.size(); ++i) {
        const Command& c = m_commands[i];
        const DrawItem& it = *c.item;
        const uint64_t mesh[] = {
            it.mesh->id(), it.mesh->version(), static_cast<uint64_t>(it.subMesh),
            static_cast<uint64_t>(it.material->cull), static_cast<uint64_t>(c.count)};
        mix(mesh, sizeof mesh);
        mix(&m_instances[static_cast<size_t>(c.first)],
            sizeof(Instance) * static_cast<size_t>(c.count));
        // The pose goes in byte by byte, so a figure in motion gives a new key on each change of
        // pose.
        if (Skinned(it)) mix(it.bones.data(), it.bones.size_bytes());
        if (i + 1 == stillCommands) stillKey = key;
    }
    // The matrix and switch in m_state are already set, and the matrix equals the one the map was
    // drawn with, being part of the key. Leaving here is therefore enough to go on using the old
    // map.
    if (m_shadowCached && key == m_shadowKey) return;
    m_shadowKey = key;
    m_shadowCached = true;

    // The depth programs must get the light's matrix, which takes the camera's place in viewProj
    // below. RenderView bumps the serial again for its own pass.
    ++m_viewSerial;
    const Mat4 savedVP = m_state.viewProj;
    m_state.viewProj = lightVP;
    glViewport(0, 0, m_shadowResolution, m_shadowResolution);
    glDepthMask(GL_TRUE);
    // Pushes the stored depth away from the light, more on slopes, so that a lit surface doesn't
    // shadow itself through rounding.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    // With no casters both numbers are 0: the map is cleared, Execute returns at once and nothing
    // is in shadow.
    if (stillCommands == 0 || stillCommands == m_commands.size()) {
        // All still or all posed: one map, drawn whole.
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
        glClear(GL_DEPTH_BUFFER_BIT);
        Execute(m_commands, m_instances, stats);
        m_posedOverStill = false;
    } else {
        const auto split = m_commands.begin() + static_cast<long>(stillCommands);
        // The still casters are drawn again only when their own key has changed or the map has new
        // storage; a moving figure doesn't cause it.
        if (!m_stillCached || stillKey != m_stillKey) {
            // The commands keep their indices into the full instance array, which is why Execute
            // is given the whole of it for either part.
            std::vector<Command> still(m_commands.begin(), split);
            glBindFramebuffer(GL_FRAMEBUFFER, m_stillFbo);
            glClear(GL_DEPTH_BUFFER_BIT);
            Execute(still, m_instances, stats);
            m_stillKey = stillKey;
            m_stillCached = true;
            // The shadow map still holds the former still casters, so the copy below must cover
            // the whole map.
            m_posedOverStill = false;
        }
        // The still map is copied by the rasteriser's threads (a blit of depth is a copy on
        // this one), while this thread poses the figures' vertices: all of it, or, when the map
        // already holds it under last time's posed casters, only where those were drawn.
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadowFbo);
        Use(Program::DepthCopy);
        glActiveTexture(GL_TEXTURE0 + kSourceUnit);
        glBindTexture(GL_TEXTURE_2D, m_stillTexture);
        // Each copied texel must replace what is there, even a nearer depth left by last time's
        // figures. Turning the depth test off wouldn't do, as GL then writes no depth at all.
        glDepthFunc(GL_ALWAYS);
        glDisable(GL_CULL_FACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glBindVertexArray(m_emptyVao);
        // The shadow map already holds this very still map except inside the rectangles recorded
        // last time, so restoring those is enough.
        if (m_posedOverStill && m_posedOverKey == m_stillKey) {
            glEnable(GL_SCISSOR_TEST);
            for (const glm::ivec4& r : m_posedRects) {
                glScissor(r.x, r.y, r.z, r.w);
                glDrawArrays(GL_TRIANGLES, 0, 3);
            }
            glDisable(GL_SCISSOR_TEST);
        } else {
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glBindVertexArray(0);
        // Back to the nearest depth winning, so the moving casters join the still ones in the
        // copied map.
        glDepthFunc(GL_LEQUAL);
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        std::vector<Command> moving(split, m_commands.end());
        Execute(moving, m_instances, stats);
        // Where this time's posed casters may have drawn: their boxes seen by the light, with
        // a texel or two of slack.
        m_posedRects.clear();
        for (const DrawItem* c : casters) {
            if (!posed(*c)) continue;
            const Bounds seen = c->bounds.Transformed(lightVP);  // orthographic: no divide
            if (seen.empty()) continue;
            const float res = static_cast<float>(m_shadowResolution);
            // From clip range to texels, rounded outwards. At 2048, -0.5 to -0.25 is texel 512 to
            // 768, and with the slack 510 to 770. Clamping keeps the rectangle on the map.
            const IVec2 from = glm::clamp(
                IVec2(glm::floor((Vec2(seen.min) * 0.5f + 0.5f) * res)) - 2, 0, m_shadowResolution);
            const IVec2 to = glm::clamp(IVec2(glm::ceil((Vec2(seen.max) * 0.5f + 0.5f) * res)) + 2,
                                        0, m_shadowResolution);
            // A caster whose box falls wholly off the map leaves no area to restore.
            if (to.x > from.x && to.y > from.y)
                m_posedRects.emplace_back(from.x, from.y, to.x - from.x, to.y - from.y);
        }
        m_posedOverKey = m_stillKey;
        m_posedOverStill = true;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    // RenderView goes on to cull and draw with this matrix, so the camera's has to be back before
    // returning.
    m_state.viewProj = savedVP;
}

// Draws one camera's view into its render texture or into the screen's image. The order is fixed:
// state, shadow map, clear, opaque and outlines, sky, blended items, then the resolve.
void Backend::RenderView(const ViewSetup& view, std::vector<DrawItem>& items,
                         const FrameLights& lights, const Environment& env, DrawStats& stats) {
    // m_state keeps the addresses of the environment and the lights, not copies. FinishView can
    // send their values once more through Use, so both objects have to live until then.
    m_state.env = &env;
    m_state.lights = &lights;
    m_state.viewProj = view.proj * view.view;
    m_state.invViewProj = glm::inverse(m_state.viewProj);
    m_state.cameraPos = view.position;
    RenderShadows(view, items, lights, env, stats);

    // Where this view draws: a render texture (sRGB, encoded by GL), or the screen's image
    // target (encoded by the shaders, as the screen itself would be).
    GLuint fbo = 0;
    if (view.target) {
        fbo = TargetFor(view.target).msaaFbo;
    } else {
        EnsureSceneTarget(m_screen);
        fbo = m_scene.fbo;
    }
    m_state.linearOutput = view.target != nullptr;
    // The shadow pass may have left programs with the light's matrix. The bump comes after
    // linearOutput and the shadow fields are set and before the first draw, so that the uniforms
    // are sent with their final values.
    ++m_viewSerial;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    glEnable(GL_SCISSOR_TEST);
    // The viewport doesn't limit glClear, but the scissor does; without it a view that covers part
    // of the target would wipe the others.
    glScissor(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield clear = 0;
    // Sky and DepthOnly clear depth and leave the colour: DrawSky fills it in for the first, and
    // the second draws over what is there.
    if (view.clear != CameraClear::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (view.clear == CameraClear::SolidColor) {
        Color c = view.background;
        // The screen's image is not an sRGB format, so the background is encoded by hand: linear
        // 0.2 becomes about 0.48. Alpha stays as it is.
        if (!m_state.linearOutput)
            for (int i = 0; i < 3; ++i) c[i] = LinearToSrgb(c[i]);
        glClearColor(c.r, c.g, c.b, c.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (clear) glClear(clear);
    glDisable(GL_SCISSOR_TEST);

    // Cull, then order: opaque by state so that equal draws sit together, transparent far to near.
    const Frustum frustum(m_state.viewProj);
    std::vector<const DrawItem*> opaque, blended;
    for (const DrawItem& it : items) {
        if (it.shadowOnly) continue;
        // An empty box does not intersect, so an item whose bounds were left unset counts as
        // culled and is not drawn.
        if (!frustum.Intersects(it.bounds)) {
            ++stats.culledRenderers;
            continue;
        }
        ++stats.visibleRenderers;
        (it.material->blend == BlendMode::Opaque ? opaque : blended).push_back(&it);
    }
    // The batching below merges neighbours only, so instances of one mesh and material have to end
    // up side by side. The sort order set on the material comes before everything else.
    std::stable_sort(opaque.begin(), opaque.end(), [](const DrawItem* a, const DrawItem* b) {
        const Material &ma = *a->material, &mb = *b->material;
        if (ma.sortOrder != mb.sortOrder) return ma.sortOrder < mb.sortOrder;
        if (ma.shader() != mb.shader()) return ma.shader() < mb.shader();
        if (Skinned(*a) != Skinned(*b)) return Skinned(*b);
        if (ma.id() != mb.id()) return ma.id() < mb.id();
        if (a->mesh->id() != b->mesh->id()) return a->mesh->id() < b->mesh->id();
        return a->subMesh < b->subMesh;
    });
    // Distance along the viewing direction to the middle of the box, not straight-line distance.
    // It serves both the far-to-near order of blended items and the near-to-far order of batches.
    auto viewDepth = [&](const DrawItem* d) {
        return glm::dot(d->bounds.center() - view.position, view.forward);
    };
    std::stable_sort(blended.begin(), blended.end(), [&](const DrawItem* a, const DrawItem* b) {
        if (a->material->sortOrder != b->material->sortOrder)
            return a->material->sortOrder < b->material->sortOrder;
        return viewDepth(a) > viewDepth(b);
    });

    // RenderShadows used the same two lists and is done with them by now; the clear keeps their
    // memory for this pass.
    m_commands.clear();
    m_instances.clear();
    // The data vector carries the box's lowest and highest y, for the height fill, and a flag for
    // receiving shadows.
    auto instance = [](const DrawItem& d) {
        return Instance{d.model, Vec4(d.bounds.min.y, d.bounds.max.y, d.receiveShadows ? 1 : 0, 0)};
    };
    // Batches near to far, so that the depth test spares the shading of what is hidden. What
    // stands around the camera (a merged set of floor, walls and backdrop, or its cells) goes
    // after what stands in it, whose centre may lie farther off but which hides that set's floor.
    struct Batch {
        // A half-open range in the sorted opaque list.
        size_t first, end;
        float depth;
        bool surrounds;
    };
    std::vector<Batch> batches;
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i + 1;
        float depth = viewDepth(opaque[i]);
        auto around = [&](const DrawItem& d) {
            return d.surrounds || d.bounds.Contains(view.position);
        };
        bool surrounds = around(*opaque[i]);
        while (j < opaque.size() && Batches(*opaque[i], *opaque[j])) {
            // A batch counts as near as its nearest instance, and one surrounding instance is
            // enough to send the whole batch behind the others.
            depth = std::min(depth, viewDepth(opaque[j]));
            surrounds = surrounds || around(*opaque[j]);
            ++j;
        }
        batches.push_back({i, j, depth, surrounds});
        i = j;
    }
    std::stable_sort(batches.begin(), batches.end(), [&](const Batch& a, const Batch& b) {
        // Checked again ahead of the depth, or a near batch would overtake one whose material asks
        // to be drawn earlier.
        const int sa = opaque[a.first]->material->sortOrder,
                  sb = opaque[b.first]->material->sortOrder;
        if (sa != sb) return sa < sb;
        // Posed figures last: their vertices cost this thread the most and their pixels the
        // rasteriser the least, so it fills the set's large surfaces while they are prepared,
        // and little is left to fill when the view ends.
        const bool pa = Skinned(*opaque[a.first]), pb = Skinned(*opaque[b.first]);
        if (pa != pb) return pb;
        if (a.surrounds != b.surrounds) return b.surrounds;
        return a.depth < b.depth;
    });
    for (const Batch& b : batches) {
        // One draw has one light mask, so it is the union over the instances; an instance out of a
        // light's reach is shaded with it too, and gains nothing from it.
        uint8_t reached = 0;
        for (size_t k = b.first; k < b.end; ++k)
            reached |= LightsReaching(lights, opaque[k]->bounds);
        // The instance count is read before the batch's own instances are pushed, so it is the
        // index of the first of them.
        m_commands.push_back({Pass::Opaque, ProgramOf(*opaque[b.first]->material), opaque[b.first],
                              static_cast<int>(m_instances.size()),
                              static_cast<int>(b.end - b.first), reached});
        for (size_t k = b.first; k < b.end; ++k) m_instances.push_back(instance(*opaque[k]));
    }
    // Width and colour of an outline are uniforms, so each outlined item gets a draw of its own.
    // Blended items get no outline.
    for (const DrawItem* d : opaque)
        if (d->outlineWidth > 0) {
            m_commands.push_back(
                {Pass::Outline, Program::Outline, d, static_cast<int>(m_instances.size()), 1});
            m_instances.push_back(instance(*d));
        }
    // Commands before this index go ahead of the sky, those after it behind.
    const size_t skyAt = m_commands.size();
    for (const DrawItem* d : blended) {
        const int at = static_cast<int>(m_instances.size());
        const uint8_t reached = LightsReaching(lights, d->bounds);
        m_instances.push_back(instance(*d));
        // A sprite is drawn in one pass that blends and writes depth together, without the prepass
        // that other transparent items get.
        if (d->material->blend == BlendMode::Transparent &&
            d->material->shader() == ShaderKind::Sprite) {
            m_commands.push_back({Pass::FlatTransparent, Program::Sprite, d, at, 1});
        } else if (d->material->blend == BlendMode::Transparent) {
            // The prepass lays down the depth of the nearest surface, so that the colour pass
            // blends that surface alone and the far side of the object doesn't show through. Both
            // use the same program and the same instance, so their depths come out equal and pass
            // the LEQUAL test.
            m_commands.push_back({Pass::DepthPrepass, ProgramOf(*d->material), d, at, 1, reached});
            m_commands.push_back({Pass::Transparent, ProgramOf(*d->material), d, at, 1, reached});
        } else {
            m_commands.push_back({Pass::Additive, ProgramOf(*d->material), d, at, 1, reached});
        }
    }

    std::vector<Command> first(m_commands.begin(), m_commands.begin() + static_cast<long>(skyAt));
    std::vector<Command> rest(m_commands.begin() + static_cast<long>(skyAt), m_commands.end());
    // Opaque and outlines, then the sky where nothing was drawn, then what blends over both.
    Execute(first, m_instances, stats);
    if (view.clear == CameraClear::Sky) DrawSky(view);
    Execute(rest, m_instances, stats);

    // A multisampled image can't be sampled as an ordinary texture, so the colour is resolved into
    // one here. The scissor test is off by now, as it would clip the blit to the view.
    if (view.target) {
        GpuTarget& t = TargetFor(view.target);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, t.msaaFbo);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, t.resolveFbo);
        glBlitFramebuffer(0, 0, t.width, t.height, 0, 0, t.width, t.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    // What is left of the view goes to the rasteriser now, to be filled while the caller goes on.
    glFlush();
    m_unflushedTriangles = 0;
}

// Draws the scene image to the window, for views of the screen. It reads m_scene and m_state, so
// it belongs after that view's RenderView; a render texture was already finished there.
void Backend::FinishView(const ViewSetup& view) {
    if (!view.target) DrawPost(view);
}

// Uploads the instances and draws the commands in their order. Blending, masks, depth function and
// culling are set anew for each command, so none depends on what the one before left. The caller
// has bound the framebuffer, set the viewport and bumped the serial.
void Backend::Execute(std::vector<Command>& commands, std::vector<Instance>& instances,
                      DrawStats& stats) {
    if (commands.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
    const size_t bytes = instances.size() * sizeof(Instance);
    // Grows to at least twice the old capacity, so a scene that grows slowly doesn't reallocate
    // each time: at 64000 bytes a need for 70000 gives 128000.
    if (bytes > m_instanceCapacity) {
        m_instanceCapacity = std::max(bytes, m_instanceCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_instanceCapacity), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());

    for (const Command& c : commands) {
        const DrawItem& item = *c.item;
        // May upload data and change the bound vertex array and array buffer, so it comes before
        // this draw binds its own.
        GpuMesh* mesh = Upload(item.mesh);
        if (!mesh) continue;
        const bool skinned = Skinned(item);
        const Material& m = *item.material;
        // Outline and depth draws are marked textured whatever the material has; otherwise
        // untextured materials would compile a second variant of both programs.
        const bool textured = c.program == Program::Outline || c.program == Program::Depth ||
                              m.GetTexture("_MainTex") != nullptr;
        const Skinning skinning = !skinned      ? Skinning::None
                                  : mesh->rigid ? Skinning::Rigid
                                                : Skinning::Blended;
        // A fill of 0 takes the variant without height fill and saves its cost in the shader.
        const bool heightFill = c.program == Program::Toon && m.GetFloat("_FillPercent") > 0;
        ProgramInfo& p = Use(c.program, {skinning, textured, heightFill, false, c.lights});
        switch (c.pass) {
            case Pass::Shadow:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::Opaque:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::Outline:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::DepthPrepass:
                glDisable(GL_BLEND);
                glDepthMask(GL_TRUE);
                glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::Transparent:
                glEnable(GL_BLEND);
                // Colour is mixed by the source alpha, while alpha itself adds up as coverage: 0.5
                // over 0.5 gives 0.75.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                // The prepass has already stored the depth of this item's nearest surface.
                glDepthMask(GL_FALSE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::FlatTransparent:
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                    GL_ONE_MINUS_SRC_ALPHA);
                // Sprites have no prepass, so they write their depth here, together with their
                // colour.
                glDepthMask(GL_TRUE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                break;
            case Pass::Additive:
                glEnable(GL_BLEND);
                // Adds the colour scaled by its alpha and leaves the target's alpha as it was.
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
                glDepthMask(GL_FALSE);
                glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
                glDepthFunc(GL_LEQUAL);
                break;
        }
        if (c.pass == Pass::Outline) {
            glEnable(GL_CULL_FACE);
            // Front faces are dropped, so only the back of the widened hull is left, and the
            // figure drawn before hides all but its rim.
            glCullFace(GL_FRONT);
            glUniform1f(p.loc[kOutlineWidth], item.outlineWidth);
            glUniform4fv(p.loc[kColor], 1, glm::value_ptr(item.outlineColor));
            // The outline colour has overwritten the colour uniform, so the program must not be
            // taken to hold a material's values any longer.
            p.material = nullptr;
        } else {
            if (m.cull == CullMode::Back) {
                glEnable(GL_CULL_FACE);
                glCullFace(GL_BACK);
            } else {
                glDisable(GL_CULL_FACE);
            }
            // The depth program needs no material beyond the culling set above.
            if (c.pass != Pass::Shadow) SetMaterialUniforms(p, m);
        }
        if (skinned) {
            // Bones past the limit are not sent. Skinned has already made sure that there is at
            // least one, so bones[0] exists.
            const int n =
                static_cast<int>(std::min<size_t>(item.bones.size(), SkinPose::kMaxBones));
            glUniformMatrix4fv(p.loc[kBones], n, GL_FALSE, glm::value_ptr(item.bones[0]));
        }
        glBindVertexArray(mesh->vao);
        // The pointer calls below capture the buffer bound now, and Upload may have left another
        // one bound.
        glBindBuffer(GL_ARRAY_BUFFER, m_instanceBuffer);
        // Moving the attribute pointers to the command's first instance does the work of a
        // base-instance draw: with first at 3 they start three Instance sizes in.
        const size_t base = static_cast<size_t>(c.first) * sizeof(Instance);
        for (int i = 0; i < 4; ++i)
            glVertexAttribPointer(attr::kModel0 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                                  reinterpret_cast<const void*>(base + i * sizeof(Vec4)));
        glVertexAttribPointer(attr::kData, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                              reinterpret_cast<const void*>(base + offsetof(Instance, data)));
        SubMesh range = item.mesh->data().subMesh(item.subMesh);
        if (range.indexCount == 0) continue;
        // Switches to the welded copy in the second half of the buffer; the offset is 0 for a mesh
        // without bones.
        if (c.pass == Pass::Shadow) range.indexStart += mesh->depthIndices;
        // GL takes the start as a byte offset, and an index has 4 bytes: index 360 is byte 1440.
        glDrawElementsInstanced(
            GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
            reinterpret_cast<const void*>(static_cast<uintptr_t>(range.indexStart) * 4), c.count);
        ++stats.drawCalls;
        if (c.count > 1) ++stats.instancedDraws;
        const int triangles = static_cast<int>(range.indexCount / 3) * c.count;
        stats.triangles += triangles;
        // A software rasteriser shades vertices on this thread and fills pixels on its own
        // threads, but only once it is handed a batch of work: left to itself it waits for the
        // end of the pass. Handing it the pass in pieces lets it fill the first draws while the
        // later ones are still being prepared (about a sixth off a crowded frame).
        m_unflushedTriangles += triangles;
        // The count runs on across calls to Execute until a flush here or at the end of
        // RenderView, so several small passes add up to one batch.
        if (m_unflushedTriangles >= kFlushTriangles) {
            glFlush();
            m_unflushedTriangles = 0;
        }
    }
    glBindVertexArray(0);
    // The last command may have closed a mask. Opening them again matters to the next glClear,
    // which obeys them.
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_BLEND);
}

// Three vertices without attributes cover the view. LEQUAL lets a triangle on the far plane pass
// where the depth still holds its cleared value, and depth is not written, so what blends later is
// not hidden by the sky.
void Backend::DrawSky(const ViewSetup&) {
    Use(Program::Sky);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void Backend::DrawPost(const ViewSetup& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(view.viewport.x, view.viewport.y, view.viewport.z, view.viewport.w);
    const float weight = Clamp01(view.post.weight);
    // At weight 0 the variant without grading runs. The pass itself can't be skipped, since it is
    // what brings the scene image to the window.
    ProgramInfo& p = Use(Program::Post, {.graded = weight > 0});
    glUniform1f(p.loc[kWeight], weight);
    glUniform4f(p.loc[kGrade], view.post.saturation, view.post.contrast, view.post.vignette, 0);
    glUniform3fv(p.loc[kTint], 1, glm::value_ptr(view.post.tint));
    // The size of one pixel in texture coordinates, taken from the whole image and not from the
    // viewport.
    glUniform2f(p.loc[kTexel], 1.0f / static_cast<float>(m_scene.size.x),
                1.0f / static_cast<float>(m_scene.size.y));
    glActiveTexture(GL_TEXTURE0 + kSourceUnit);
    glBindTexture(GL_TEXTURE_2D, m_scene.texture);
    // The triangle must cover the viewport whatever depth the window holds. It is switched on
    // again afterwards, as the other passes count on BeginFrame having enabled it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glBindVertexArray(m_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glEnable(GL_DEPTH_TEST);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

std::optional<Image> Backend::ReadScreen(IVec2 size) {
    // A size without pixels gives no image.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Image img(size.x, size.y);
    std::vector<uint8_t> rows(img.rgba.size());
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    const size_t stride = static_cast<size_t>(size.x) * 4;
    // GL returns the bottom row first and the image wants the top row first: with a height of 3,
    // row 0 is taken from row 2.
    for (int y = 0; y < size.y; ++y)
        std::copy_n(&rows[(size.y - 1 - y) * stride], stride, &img.rgba[y * stride]);
    return img;
}

// Gives the image as of the last RenderView into this target, or nothing when no view has drawn
// into it.
std::optional<Image> Backend::ReadTarget(const RenderTexture& target) {
    auto it = m_targets.find(target.id());
    if (it == m_targets.end()) return std::nullopt;
    // Read from the resolved framebuffer, because glReadPixels can't read a multisampled one.
    glBindFramebuffer(GL_FRAMEBUFFER, it->second.resolveFbo);
    // The size comes from the GPU copy, which is what the pixels were drawn at.
    const int w = it->second.width, h = it->second.height;
    Image img(w, h);
    std::vector<uint8_t> rows(img.rgba.size());
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const size_t stride = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::copy_n(&rows[(h - 1 - y) * stride], stride, &img.rgba[y * stride]);
    return img;
}

}  // namespace engine::gl

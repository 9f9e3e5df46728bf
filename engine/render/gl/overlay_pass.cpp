// The overlay pass: a layer's quads in one vertex buffer, each batch one indexed draw with its
// texture, clip rectangle and shading (plain, or a distance field with an outline).
#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/gl/backend.h"

#include <glm/gtc/type_ptr.hpp>

namespace engine::gl {

namespace {

// v_position carries the position as it was before u_viewProj, so the fragment shader compares the
// clip rectangle in the layer's own units and not in pixels.
constexpr const char* kOverlayVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_viewProj;
out vec2 v_position;
out vec2 v_uv;
out vec4 v_color;
void main() {
    v_position = a_position;
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = u_viewProj * vec4(a_position, 0.0, 1.0);
}
)";

// The clip rectangle includes its min edge and leaves out its max edge, so two clips that share an
// edge never both draw it. In a distance field 0.5 is the glyph's contour and larger values lie
// inside. An outline of 0.2 moves the outer edge out to 0.3: a texel at 0.4 takes the outline's
// colour, one at 0.6 the fill's, when the softness w is small.
constexpr const char* kOverlayFragment = R"(#version 300 es
precision highp float;
uniform sampler2D u_mainTex;
uniform float u_sdf;
uniform float u_outline;      // field units
uniform vec4 u_outlineColor;  // linear
uniform vec4 u_clip;          // min x, min y, max x, max y; empty when max < min means none
in vec2 v_position;
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 o_color;

vec3 ToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return 0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c;
}

void main() {
    if (u_clip.z >= u_clip.x &&
        (v_position.x < u_clip.x || v_position.y < u_clip.y || v_position.x >= u_clip.z ||
         v_position.y >= u_clip.w))
        discard;
    vec4 c;
    if (u_sdf > 0.5) {
        float d = texture(u_mainTex, v_uv).r;
        float w = clamp(fwidth(d) * 0.7, 0.002, 0.25);  // about one screen pixel of softness
        float fill = smoothstep(0.5 - w, 0.5 + w, d);
        if (u_outline > 0.0) {
            float edge = smoothstep(0.5 - u_outline - w, 0.5 - u_outline + w, d);
            vec4 o = vec4(u_outlineColor.rgb, u_outlineColor.a * v_color.a);
            c = mix(o, v_color, fill);
            c.a *= edge;
        } else {
            c = vec4(v_color.rgb, v_color.a * fill);
        }
    } else {
        c = texture(u_mainTex, v_uv) * v_color;
    }
    if (c.a <= 0.0) discard;
    o_color = vec4(ToSrgb(c.rgb), c.a);
}
)";

// The caller owns the returned shader. A failed compile throws with the driver's log, cut to fit
// the buffer.
GLuint CompileOverlayShader(GLenum type, const char* source) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char logText[4096] = {};
        glGetShaderInfoLog(s, sizeof logText, nullptr, logText);
        // The log goes with the shader, so it is read before this.
        glDeleteShader(s);
        throw std::runtime_error(fmt::format("overlay shader does not compile: {}", logText));
    }
    return s;
}

}  // namespace

// GL ignores the name 0 in these deletes, so calling this before anything was drawn does no harm.
// Resetting the struct zeroes program and quadCapacity together, which makes the next DrawOverlay
// build the objects again and refill the index buffer.
void Backend::FreeOverlay() {
    if (m_overlay.program) glDeleteProgram(m_overlay.program);
    glDeleteVertexArrays(1, &m_overlay.vao);
    glDeleteBuffers(1, &m_overlay.vbo);
    glDeleteBuffers(1, &m_overlay.ibo);
    m_overlay = {};
}

void Backend::DrawOverlay(const OverlayLayer& layer, const Mat4& viewProj, glm::ivec4 viewport,
                          bool inScene, DrawStats& stats) {
    // Four vertices in a row make a quad. The division rounds down: 10 vertices count as 2 quads,
    // and the batch check below keeps the 2 left over from being drawn.
    const size_t quads = layer.vertices.size() / 4;
    if (quads == 0 || layer.batches.empty()) return;
    OverlayGl& o = m_overlay;
    if (!o.program) {
        const GLuint vs = CompileOverlayShader(GL_VERTEX_SHADER, kOverlayVertex);
        const GLuint fs = CompileOverlayShader(GL_FRAGMENT_SHADER, kOverlayFragment);
        o.program = glCreateProgram();
        glAttachShader(o.program, vs);
        glAttachShader(o.program, fs);
        glLinkProgram(o.program);
        // An attached shader is only marked here and lives as long as the program, so FreeOverlay
        // has just the program to delete.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(o.program, GL_LINK_STATUS, &ok);
        if (!ok) throw std::runtime_error("overlay program does not link");
        o.viewProj = glGetUniformLocation(o.program, "u_viewProj");
        o.sdf = glGetUniformLocation(o.program, "u_sdf");
        o.outline = glGetUniformLocation(o.program, "u_outline");
        o.outlineColor = glGetUniformLocation(o.program, "u_outlineColor");
        o.clip = glGetUniformLocation(o.program, "u_clip");
        glUseProgram(o.program);
        // glUniform1i writes to the program in use, hence the glUseProgram before it. The value
        // stays with the program, so once is enough.
        glUniform1i(glGetUniformLocation(o.program, "u_mainTex"), 0);
        glGenVertexArrays(1, &o.vao);
        glGenBuffers(1, &o.vbo);
        glGenBuffers(1, &o.ibo);
        glBindVertexArray(o.vao);
        glBindBuffer(GL_ARRAY_BUFFER, o.vbo);
        constexpr GLsizei stride = sizeof(OverlayVertex);
        glEnableVertexAttribArray(0);
        // The vertex array remembers the buffer bound to GL_ARRAY_BUFFER at this call, so vbo must
        // be bound first. Locations 0 to 2 match kOverlayVertex.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, uv)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(OverlayVertex, color)));
        // The index buffer binding belongs to the vertex array, so it is made while vao is still
        // bound.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, o.ibo);
        glBindVertexArray(0);
    }

    // This must precede the index upload, which goes to the index buffer of the bound vertex
    // array.
    glBindVertexArray(o.vao);
    if (quads > o.quadCapacity) {
        // Growth at least doubles, so slowly growing layers seldom rebuild: capacity 100 and 101
        // quads give 200. The indices depend only on the quad's number, so all layers share them.
        o.quadCapacity = std::max(quads, o.quadCapacity * 2);
        std::vector<uint32_t> indices;
        indices.reserve(o.quadCapacity * 6);
        // Quad 1 gives 4, 5, 6, 4, 6, 7. The four vertices must run around the quad's border, as
        // both triangles share the diagonal from first to third.
        for (uint32_t q = 0; q < o.quadCapacity; ++q)
            for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(q * 4 + i);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 4),
                     indices.data(), GL_STATIC_DRAW);
    }
    // Unlike the index buffer, this binding is not restored by the vertex array.
    glBindBuffer(GL_ARRAY_BUFFER, o.vbo);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(layer.vertices.size() * sizeof(OverlayVertex)),
                 layer.vertices.data(), GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, inScene ? m_scene.fbo : 0);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glUseProgram(o.program);
    glUniformMatrix4fv(o.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    if (inScene) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    // Quads test depth at most and never write it, so batches cover each other purely in list
    // order.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has factors of its own so that coverage adds up: 0.5 over 0.5 gives 0.75, where
    // GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    for (const OverlayBatch& b : layer.batches) {
        // A batch that reaches past the uploaded quads is skipped whole: with 8 quads, first 6 and
        // count 3 draws nothing.
        if (b.quadCount <= 0 || b.firstQuad < 0 ||
            static_cast<size_t>(b.firstQuad + b.quadCount) > quads)
            continue;
        glBindTexture(GL_TEXTURE_2D, b.texture ? TextureFor(b.texture) : m_white);
        glUniform1f(o.sdf, b.sdf ? 1.0f : 0.0f);
        glUniform1f(o.outline, b.outline);
        glUniform4f(o.outlineColor, b.outlineColor.r, b.outlineColor.g, b.outlineColor.b,
                    b.outlineColor.a);
        // Uniforms keep the last batch's values, so an unclipped batch must set the clip too. Max
        // x 0 below min x 1 switches the shader's test off.
        if (b.clipped)
            glUniform4f(o.clip, b.clip.x, b.clip.y, b.clip.z, b.clip.w);
        else
            glUniform4f(o.clip, 1, 1, 0, 0);
        // The offset is in bytes, six 4-byte indices a quad: first quad 3 starts at 72.
        glDrawElements(GL_TRIANGLES, b.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(static_cast<uintptr_t>(b.firstQuad) * 6 * 4));
        ++stats.drawCalls;
        stats.triangles += b.quadCount * 2;
    }
    // Blending and depth state go back to fixed values here. The framebuffer, program, scissor and
    // disabled culling stay as this pass set them.
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
}

}  // namespace engine::gl

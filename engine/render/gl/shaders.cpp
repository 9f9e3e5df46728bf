/*
 * Assembles the GLSL text of every program from shared blocks. VertexSource and FragmentSource
 * each start with the version header, add the #defines that pick a variant, then append the blocks
 * the program needs. They keep no state and touch no GL, so the caller compiles the two strings
 * and must ask both for the same program. The outputs of the chosen vertex block have to match the
 * inputs of the fragment blocks by name and type, or the pair does not link. Uniform names are
 * likewise shared between blocks, so a change to one usually means a change to its partner.
 */
#include "engine/render/gl/shaders.h"

namespace engine::gl {

namespace {

// The #version line has to be the very first of a shader, so the raw string opens with it and
// every #define comes after. GLSL ES gives fragment shaders no default float precision, which is
// why one is set here.
constexpr const char* kHeader = R"(#version 300 es
precision highp float;
precision highp int;
)";

// The model matrix arrives as four vec4 attributes, one for each column. Dividing the normal by
// each column's squared length corrects for scale: at scale 2 along x, the normal's x becomes x /
// 4 * 2, half of it, as an inverse transpose gives. This holds only while the columns are
// perpendicular, so no shear. The outline is pushed out after the model transform, so its width is
// in world units whatever the object's scale. Bone indices must stay below 48, and blended weights
// must add up to 1 or the position's w drifts.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_boneIndex;
layout(location = 5) in vec4 a_boneWeight;
layout(location = 6) in vec4 i_model0;
layout(location = 7) in vec4 i_model1;
layout(location = 8) in vec4 i_model2;
layout(location = 9) in vec4 i_model3;
layout(location = 10) in vec4 i_data;  // world bottom and top (height fill), receives shadows

uniform mat4 u_viewProj;
uniform float u_outlineWidth;
uniform vec3 u_cameraPos;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
uniform float u_skyCurve;
uniform vec4 u_fog;  // start, end, density, on
#ifdef SKINNED
uniform mat4 u_bones[48];
#endif

out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_data;
out vec4 v_fog;  // the sky colour far things take on, and how much

vec3 SkyColor(vec3 d) {
    if (d.y >= 0.0) return mix(u_skyHorizon, u_skyTop, pow(d.y, u_skyCurve));
    return mix(u_skyHorizon, u_skyGround, smoothstep(0.0, 0.25, -d.y));
}

// Far things take on the sky behind them; below the horizon that is the horizon's colour, so the
// floor melts into the sky without a seam. Worked out per vertex: it changes slowly.
vec4 Fog(vec3 world) {
    if (u_fog.w < 0.5) return vec4(0.0);
    vec3 d = world - u_cameraPos;
    float dist = length(d);
    float f = clamp((dist - u_fog.x) / max(u_fog.y - u_fog.x, 0.001), 0.0, 1.0) * u_fog.z;
    vec3 dir = d / max(dist, 0.0001);
    return vec4(SkyColor(vec3(dir.x, max(dir.y, 0.0), dir.z)), f * f * (3.0 - 2.0 * f));
}

void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 p = vec4(a_position, 1.0);
    vec3 n = a_normal;
#ifdef SKINNED
#ifdef RIGID
    mat4 skin = u_bones[int(a_boneIndex.x)];
#else
    mat4 skin = u_bones[int(a_boneIndex.x)] * a_boneWeight.x
              + u_bones[int(a_boneIndex.y)] * a_boneWeight.y
              + u_bones[int(a_boneIndex.z)] * a_boneWeight.z
              + u_bones[int(a_boneIndex.w)] * a_boneWeight.w;
#endif
    p = skin * p;
    n = mat3(skin) * n;
#endif
    vec4 world = model * p;
    // The inverse transpose of rotation times scale, without inverting a matrix.
    mat3 m = mat3(model);
    vec3 inv = vec3(1.0 / dot(m[0], m[0]), 1.0 / dot(m[1], m[1]), 1.0 / dot(m[2], m[2]));
    vec3 wn = normalize(m * (n * inv));
#ifdef OUTLINE
    world.xyz += wn * u_outlineWidth;
#endif
    v_world = world.xyz;
    v_normal = wn;
    v_color = a_color;
    v_uv = a_uv;
    v_data = i_data.xyz;
    v_fog = Fog(world.xyz);
    gl_Position = u_viewProj * world;
}
)";

// The shadow map needs only where a vertex lands: no normal, colour or fog to work out, which
// is what the vertex stage of a software rasteriser spends its time on.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_boneIndex;
layout(location = 5) in vec4 a_boneWeight;
layout(location = 6) in vec4 i_model0;
layout(location = 7) in vec4 i_model1;
layout(location = 8) in vec4 i_model2;
layout(location = 9) in vec4 i_model3;

uniform mat4 u_viewProj;
#ifdef SKINNED
uniform mat4 u_bones[48];
#endif

void main() {
    vec4 p = vec4(a_position, 1.0);
#if defined(SKINNED) && defined(RIGID)
    p = u_bones[int(a_boneIndex.x)] * p;
#elif defined(SKINNED)
    p = (u_bones[int(a_boneIndex.x)] * a_boneWeight.x + u_bones[int(a_boneIndex.y)] * a_boneWeight.y +
         u_bones[int(a_boneIndex.z)] * a_boneWeight.z + u_bones[int(a_boneIndex.w)] * a_boneWeight.w) * p;
#endif
    gl_Position = u_viewProj * (mat4(i_model0, i_model1, i_model2, i_model3) * p);
}
)";

// Needs a draw of three vertices and no attributes. Vertex numbers 0, 1 and 2 become (-1, -1), (3,
// -1) and (-1, 3), a triangle whose visible part is the whole screen, with v_ndc running from -1
// to 1 across it.
constexpr const char* kScreenVertex = R"(
out vec2 v_ndc;
void main() {
    // One triangle that covers the screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The ray is the far point minus the near point, which works for perspective and orthographic
// cameras alike. It is left unnormalised on purpose: corners of unit length would interpolate to
// wrong directions, so the fragment shader normalises instead. Depth comes out as exactly 1, so
// over a depth buffer cleared to 1 the sky passes GL_LEQUAL but not GL_LESS.
constexpr const char* kSkyVertex = R"(
uniform mat4 u_invViewProj;
out vec3 v_ray;
void main() {
    // One triangle that covers the screen, at the far plane. The view ray is affine across the
    // screen, so it is worked out at the corners and interpolated.
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearP = u_invViewProj * vec4(p, -1.0, 1.0);
    vec4 farP = u_invViewProj * vec4(p, 1.0, 1.0);
    v_ray = farP.xyz / farP.w - nearP.xyz / nearP.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* kColorFunctions = R"(
// sRGB encoding within half a percent, without pow.
vec3 ToSrgb(vec3 c) {
    c = clamp(c, 0.0, 1.0);
    vec3 s1 = sqrt(c), s2 = sqrt(s1), s3 = sqrt(s2);
    return 0.662002687 * s1 + 0.684122060 * s2 - 0.323583601 * s3 - 0.0225411470 * c;
}

// Highlights roll off softly above 0.8 instead of clipping flat (and shifting hue).
vec3 Shoulder(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + 0.2 * over / (over + 0.2);
}

)";

// Goes after kColorFunctions, because Output calls Shoulder and ToSrgb. The inputs mirror the
// outputs of kMeshVertex. Fog is mixed in while colours are still linear, so ApplyFog comes before
// Output. Alpha passes through unchanged.
constexpr const char* kCommonFragment = R"(
uniform vec3 u_cameraPos;
uniform float u_linearOutput;

layout(location = 0) out vec4 o_color;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_data;
in vec4 v_fog;

vec3 ApplyFog(vec3 c) { return mix(c, v_fog.rgb, v_fog.a); }

// A material without a texture is drawn without the filtered fetch of a white texel, which a
// software rasteriser pays for at every pixel.
uniform sampler2D u_mainTex;
uniform vec4 u_mainTexST;  // scale xy, offset zw
vec4 MainTexel() {
#ifdef UNTEXTURED
    return vec4(1.0);
#else
    return texture(u_mainTex, v_uv * u_mainTexST.xy + u_mainTexST.zw);
#endif
}

// The screen gets sRGB written by hand; render textures are sRGB targets that encode for us.
vec4 Output(vec3 c, float a) {
    c = Shoulder(max(c, vec3(0.0)));
    return u_linearOutput > 0.5 ? vec4(c, a) : vec4(ToSrgb(c), a);
}

)";

// SunShadow returns 1 for lit, also for points outside the map. The lookup is moved along the
// normal so that a surface does not shadow itself. Strength scales how much sun a shadow takes: at
// 0.6, full shadow leaves 0.4 of it. The rim also dims with the sun, down to 0.4. The shader uses
// u_rim.w as the power less two: 0 gives x squared, 1 gives x cubed. The blink colour is mixed in
// after lighting, so it looks the same in light and shade, but before fog.
constexpr const char* kToonFragment = R"(
uniform vec4 u_color;
uniform vec3 u_emission;
uniform float u_fillPercent;
uniform vec4 u_fillColor;
uniform float u_blendFactor;
uniform vec4 u_blinkColor;

uniform vec3 u_sunDir;  // towards the sun
uniform vec3 u_sunColor;
uniform vec2 u_ramp;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec4 u_rim;  // colour times strength, power

uniform highp sampler2DShadow u_shadowMap;
uniform mat4 u_shadowMatrix;
uniform vec4 u_shadowParams;  // strength, normal offset (metres), texel (uv), on

uniform int u_lightCount;
uniform vec4 u_lightPos[4];    // position, 1 / range squared
uniform vec4 u_lightColor[4];
uniform vec4 u_lightSpot[4];   // direction, cosine of the half angle (-2 for point lights)

float SunShadow(vec3 world, vec3 n) {
    if (u_shadowParams.w < 0.5 || v_data.z < 0.5) return 1.0;
    // The sun's projection is orthographic: w is 1, and no divide is needed.
    vec3 c = (u_shadowMatrix * vec4(world + n * u_shadowParams.y, 1.0)).xyz;
    if (c.x <= 0.0 || c.x >= 1.0 || c.y <= 0.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
    // One filtered tap compares four texels: soft enough at the map's resolution, and every tap
    // costs a software rasteriser dearly.
    return texture(u_shadowMap, vec3(c.xy, c.z));
}

void main() {
    vec4 albedo = u_color * v_color * MainTexel();
#ifdef HEIGHT_FILL
    if (v_world.y <= mix(v_data.x, v_data.y, u_fillPercent)) albedo.rgb = u_fillColor.rgb;
#endif
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 v = normalize(u_cameraPos - v_world);

    float ramp = smoothstep(u_ramp.x, u_ramp.y, dot(n, u_sunDir));
    float shadow = SunShadow(v_world, n);
    float sun = ramp * (1.0 - u_shadowParams.x * (1.0 - shadow));
    vec3 light = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5) + u_sunColor * sun;

#ifdef LOCAL_LIGHTS
    // Compiled in only while a point or spot light is on: a software rasteriser pays for every
    // instruction of a loop, used or not.
    for (int i = 0; i < 4; ++i) {
        if (i >= u_lightCount) break;
        vec3 d = u_lightPos[i].xyz - v_world;
        float dist2 = max(dot(d, d), 0.0001);
        vec3 l = d * inversesqrt(dist2);
        float att = clamp(1.0 - dist2 * u_lightPos[i].w, 0.0, 1.0);
        float cone = smoothstep(u_lightSpot[i].w, mix(u_lightSpot[i].w, 1.0, 0.25),
                                dot(-l, u_lightSpot[i].xyz));
        light += u_lightColor[i].rgb * (att * att * cone * smoothstep(0.0, 0.35, dot(n, l)));
    }
#endif

    // x to the rim's power p (from 2 to 3) as x * x * mix(1, x, p - 2): exact at both ends and
    // within a percent of the rim's strength between them, without the cost of pow.
    float x = 1.0 - max(dot(n, v), 0.0);
    float rim = x * x * mix(1.0, x, u_rim.w) * (0.4 + 0.6 * sun);
    vec3 color = albedo.rgb * light + u_rim.rgb * rim * mix(albedo.rgb, vec3(1.0), 0.5) + u_emission;
    color = mix(color, u_blinkColor.rgb, u_blendFactor);
    o_color = Output(ApplyFog(color), albedo.a);
}
)";

// Takes no light, only fog. Wholly transparent texels are still written, depth included if depth
// writes are on; the sprite shader differs just in dropping them.
constexpr const char* kUnlitFragment = R"(
uniform vec4 u_color;
void main() {
    vec4 c = u_color * v_color * MainTexel();
    o_color = Output(ApplyFog(c.rgb), c.a);
}
)";

// Unlit, leaving out the texels that are wholly see-through: the depth of a sprite's empty corners
// must not hide what is drawn after it.
constexpr const char* kSpriteFragment = R"(
uniform vec4 u_color;
void main() {
    vec4 c = u_color * v_color * MainTexel();
    if (c.a < 0.004) discard;
    o_color = Output(ApplyFog(c.rgb), c.a);
}
)";

// One flat colour, without texture or vertex colour. Fog still applies, so the outline of a
// distant object fades along with the object.
constexpr const char* kOutlineFragment = R"(
uniform vec4 u_color;
void main() { o_color = Output(ApplyFog(u_color.rgb), u_color.a); }
)";

// Depth is written by the rasteriser, so there is nothing to compute and no colour output.
constexpr const char* kDepthFragment = R"(
void main() {}
)";

// One depth map onto another, texel for texel.
constexpr const char* kDepthCopyFragment = R"(
uniform highp sampler2D u_source;
void main() { gl_FragDepth = texelFetch(u_source, ivec2(gl_FragCoord.xy), 0).r; }
)";

// SkyColor must stay the same as the one in kMeshVertex, since fogged objects fade to that colour.
// Below the horizon the ground colour is reached quickly: halfway at d.y = -0.125 and fully at
// -0.25. The branch on d.y also keeps a negative base out of pow.
constexpr const char* kSkyFragment = R"(
uniform vec3 u_cameraPos;
uniform vec3 u_skyTop;
uniform vec3 u_skyHorizon;
uniform vec3 u_skyGround;
uniform float u_skyCurve;
uniform float u_linearOutput;
in vec3 v_ray;
layout(location = 0) out vec4 o_color;

vec3 SkyColor(vec3 d) {
    if (d.y >= 0.0) return mix(u_skyHorizon, u_skyTop, pow(d.y, u_skyCurve));
    return mix(u_skyHorizon, u_skyGround, smoothstep(0.0, 0.25, -d.y));
}
void main() {
    vec3 d = normalize(v_ray);
    vec3 c = Shoulder(SkyColor(d));  // as the fog does, so that far things meet the sky exactly
    o_color = u_linearOutput > 0.5 ? vec4(c, 1.0) : vec4(ToSrgb(c), 1.0);
}
)";

// Works on encoded colours from start to end, so nothing here converts them. The edge threshold
// follows the brightest sample: 0.12 when it is 1, but never under 0.04, which leaves faint noise
// in dark areas alone. The two taps lie at most two thirds of a texel from the centre on each
// axis, and need linear filtering on the source to blend anything. Contrast turns about 0.5: at 2,
// a value of 0.6 becomes 0.7. The vignette reaches full strength just inside the corners, at a
// distance of 1.4 from the centre.
constexpr const char* kPostFragment = R"(
uniform sampler2D u_source;  // the view as drawn, sRGB-encoded
uniform vec2 u_texel;        // one pixel of the source in uv
uniform float u_weight;      // 0: the image as it is, 1: the whole effect
uniform vec4 u_grade;        // saturation, contrast, vignette, unused
uniform vec3 u_tint;
in vec2 v_ndc;
layout(location = 0) out vec4 o_color;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

// Smooth edges from the image alone: where the four diagonal neighbours disagree, blend two
// filtered taps along the edge (across the luma gradient). Flat areas keep their pixel.
vec3 SmoothEdges(ivec2 at) {
    // Whole-texel reads where no filtering is needed: they cost a quarter of a filtered one.
    vec2 uv = (vec2(at) + 0.5) * u_texel;
    vec3 m = texelFetch(u_source, at, 0).rgb;
    float nw = Luma(texelFetchOffset(u_source, at, 0, ivec2(-1, 1)).rgb);
    float ne = Luma(texelFetchOffset(u_source, at, 0, ivec2(1, 1)).rgb);
    float sw = Luma(texelFetchOffset(u_source, at, 0, ivec2(-1, -1)).rgb);
    float se = Luma(texelFetchOffset(u_source, at, 0, ivec2(1, -1)).rgb);
    float lm = Luma(m);
    float lo = min(lm, min(min(nw, ne), min(sw, se)));
    float hi = max(lm, max(max(nw, ne), max(sw, se)));
    if (hi - lo < max(0.04, hi * 0.12)) return m;
    vec2 g = vec2((ne + se) - (nw + sw), (nw + ne) - (sw + se));
    vec2 dir = vec2(-g.y, g.x);
    float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -4.0, 4.0) * u_texel;
    return 0.5 * (texture(u_source, uv - dir * (1.0 / 6.0)).rgb +
                  texture(u_source, uv + dir * (1.0 / 6.0)).rgb);
}

void main() {
    vec3 c = SmoothEdges(ivec2(gl_FragCoord.xy));  // the source is screen-sized
#ifndef GRADED
    o_color = vec4(c, 1.0);
#else
    float grey = Luma(c);
    vec3 g = mix(vec3(grey), c, u_grade.x);
    g = (g - 0.5) * u_grade.y + 0.5;
    g *= u_tint;
    float vignette = 1.0 - u_grade.z * smoothstep(0.4, 1.4, length(v_ndc));
    g *= vignette;
    o_color = vec4(mix(c, clamp(g, 0.0, 1.0), u_weight), 1.0);
#endif
}
)";

}  // namespace

// Picks the vertex block by returning early, so the order of the checks decides which #defines a
// program can get.
std::string VertexSource(Program p, Skinning skinning) {
    std::string s = kHeader;
    if (p == Program::Sky) return s + kSkyVertex;
    // The full-screen programs have no mesh, so they return before skinning is looked at and
    // ignore the argument.
    if (p == Program::Post || p == Program::DepthCopy) return s + kScreenVertex;
    if (skinning != Skinning::None) s += "#define SKINNED\n";
    // Rigid skinning defines both names, because the blocks test RIGID only together with SKINNED.
    // It reads the first bone and skips the weights.
    if (skinning == Skinning::Rigid) s += "#define RIGID\n";
    // Depth returns after the skinning defines, as posed casters must land in the same pose they
    // are drawn in, but before OUTLINE, which its block does not know.
    if (p == Program::Depth) return s + kDepthVertex;
    if (p == Program::Outline) s += "#define OUTLINE\n";
    return s + kMeshVertex;
}

// Skinning is no parameter here, since it changes only the vertex stage. A #define that the chosen
// blocks never test has no effect, so features can be passed for any program.
std::string FragmentSource(Program p, FragmentFeatures features) {
    std::string s = kHeader;
    // Only the toon block tests this. With range 10, u_lightPos.w is 0.01, so at distance 5 the
    // falloff is 0.75 squared, about 0.56, and it is zero from 10 on. A point light's cosine of -2
    // puts the cone's soft edge between -2 and -1.25, below any cosine, so the cone factor is
    // always 1.
    if (features.localLights) s += "#define LOCAL_LIGHTS\n";
    if (!features.textured) s += "#define UNTEXTURED\n";
    // Colours everything up to a world height, keeping the alpha and still lighting the result:
    // bottom 0, top 2 and fill 0.25 cover all up to 0.5.
    if (features.heightFill) s += "#define HEIGHT_FILL\n";
    // Without this the post program still smooths edges but skips the grading maths.
    if (features.graded) s += "#define GRADED\n";
    // GLSL needs a function declared before its use, so helper blocks come first and the block
    // with main last.
    switch (p) {
        case Program::Toon: return s + kColorFunctions + kCommonFragment + kToonFragment;
        case Program::Unlit: return s + kColorFunctions + kCommonFragment + kUnlitFragment;
        case Program::Sprite: return s + kColorFunctions + kCommonFragment + kSpriteFragment;
        case Program::Outline: return s + kColorFunctions + kCommonFragment + kOutlineFragment;
        case Program::Depth: return s + kDepthFragment;
        // Leaves out kCommonFragment, whose o_color and u_linearOutput the sky block declares
        // itself.
        case Program::Sky: return s + kColorFunctions + kSkyFragment;
        case Program::Post: return s + kPostFragment;
        case Program::DepthCopy: return s + kDepthCopyFragment;
        // Count is no program. It falls through to the header and defines alone, which have no
        // main and cannot be linked.
        case Program::Count: break;
    }
    return s;
}

}  // namespace engine::gl

/*
 * Builds camera-facing shapes on the CPU and hands them to the draw. A caller takes the axes from
 * a camera, appends quads or discs to a MeshData that may already hold others, then passes the
 * whole on once. Indices are offset by the vertices already present, so many shapes can share one
 * mesh.
 */
#include "engine/render/billboard.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace engine {

FacingAxes FacingAxesOf(const Camera& camera) {
    return {camera.transform().right(), camera.transform().up()};
}

void AppendQuad(MeshData& out, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color) {
    const auto base = static_cast<uint32_t>(out.positions.size());
    // The tiny upward bias keeps a quad with a zero half-extent from normalising a zero vector.
    // With right along +x and up along +y the normal comes out as -z.
    const Vec3 normal = glm::normalize(glm::cross(halfUp, halfRight) + Vec3(0, 1e-6f, 0));
    const Vec3 corners[] = {center - halfRight - halfUp, center - halfRight + halfUp,
                            center + halfRight + halfUp, center + halfRight - halfUp};
    const Vec2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        out.positions.push_back(corners[i]);
        out.normals.push_back(normal);
        out.colors.push_back(color);
        out.uvs.push_back(uvs[i]);
    }
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) out.indices.push_back(base + i);
}

void AppendDisc(MeshData& out, Vec3 center, Vec3 right, Vec3 up, float radius, Color color,
                int segments) {
    const auto base = static_cast<uint32_t>(out.positions.size());
    const Vec3 normal = glm::normalize(glm::cross(up, right) + Vec3(0, 1e-6f, 0));
    for (int i = 0; i < segments; ++i) {
        // The half step keeps vertices off the right axis: with 8 segments the first lies at 22.5
        // degrees.
        const float a = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(segments);
        out.positions.push_back(center + (right * std::cos(a) + up * std::sin(a)) * radius);
        out.normals.push_back(normal);
        out.colors.push_back(color);
        out.uvs.push_back(Vec2(std::cos(a), std::sin(a)) * 0.5f + 0.5f);
    }
    // A fan around vertex 0 gives segments - 2 triangles, so 6 for 8 segments and none below 3.
    for (int i = 1; i + 1 < segments; ++i)
        for (int k : {0, i, i + 1}) out.indices.push_back(base + static_cast<uint32_t>(k));
}

const std::shared_ptr<Material>& EffectMaterial() {
    static const std::shared_ptr<Material> s_material = [] {
        auto m = Material::Unlit(Color(1), "Effect");
        m->cull = CullMode::Off;
        return m;
    }();
    return s_material;
}

void Rebuild(std::shared_ptr<Mesh>& mesh, MeshData data, const char* name) {
    if (!mesh)
        mesh = Mesh::Make(std::move(data), name);
    else
        mesh->SetData(std::move(data));
}

void EmitEffect(MeshData data, const Material* own, std::shared_ptr<Mesh>& mesh, const char* name,
                std::vector<DrawItem>& out) {
    // Empty data adds no draw, and leaves the mesh with its former contents.
    if (data.positions.empty()) return;
    if (!own) {
        Renderer::Current().effectGeometry().Append(data);
        return;
    }
    Rebuild(mesh, std::move(data), name);
    DrawItem item;
    item.mesh = mesh;
    item.material = own;
    item.bounds = mesh->bounds();
    item.castShadows = false;
    item.receiveShadows = false;
    out.push_back(std::move(item));
}

}  // namespace engine

#include "engine/render/sprite_renderer.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

// A square from (0, 0) to (1, 1) facing -z (towards a camera that looks along +z), its uv its
// position; every sprite is this quad scaled and moved by its matrix.
const std::shared_ptr<Mesh>& UnitQuad() {
    static const std::shared_ptr<Mesh> s_quad = [] {
        MeshData d;
        d.positions = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
        d.normals.assign(4, Vec3(0, 0, -1));
        d.uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        d.indices = {0, 1, 2, 0, 2, 3};
        return Mesh::Make(std::move(d), "SpriteQuad");
    }();
    return s_quad;
}

}  // namespace

Mat4 SpriteRenderer::SpriteMatrix() const {
    const Vec2 size = _sprite.size();
    const Vec3 mirror(_flipX ? -1 : 1, _flipY ? -1 : 1, 1);
    return glm::scale(Mat4(1), mirror * Vec3(size, 1)) *
           glm::translate(Mat4(1), Vec3(-_sprite.pivot, 0));
}

Bounds SpriteRenderer::localBounds() const {
    if (_sprite.empty()) return {};
    return UnitQuad()->bounds().Transformed(SpriteMatrix());
}

Bounds SpriteRenderer::bounds() const {
    return localBounds().Transformed(transform().localToWorld());
}

void SpriteRenderer::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (_sprite.empty() || _color.a <= 0) return;
    const Transform& t = transform();
    const Mat4 place = _billboard ? Trs(t.position(), camera.transform().rotation(), t.lossyScale())
                                  : t.localToWorld();
    if (!m_material) {
        m_material = Material::Make(ShaderKind::Sprite, "Sprite");
        m_material->blend = BlendMode::Transparent;
        m_material->cull = CullMode::Off;
    }
    // The quad's uv runs over the region; the texture's first row is the image's top, so v turns
    // over on the way.
    const Vec2 lo = _sprite.uvMin(), hi = _sprite.uvMax();
    m_material->SetColor(_color);
    m_material->SetTexture("_MainTex", _sprite.texture);
    m_material->SetTextureScale("_MainTex", Vec2(hi.x - lo.x, lo.y - hi.y));
    m_material->SetTextureOffset("_MainTex", Vec2(lo.x, 1 - lo.y));
    m_material->sortOrder = _sortingOrder;

    DrawItem item;
    item.mesh = UnitQuad();
    item.material = m_material.get();
    item.model = place * SpriteMatrix();
    item.bounds = UnitQuad()->bounds().Transformed(item.model);
    item.castShadows = false;
    item.receiveShadows = false;
    out.push_back(std::move(item));
}

}  // namespace engine

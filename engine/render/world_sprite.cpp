#include "engine/render/world_sprite.h"

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {

DrawItem Item(const std::shared_ptr<Mesh>& mesh, const Material* material) {
    DrawItem item;
    item.mesh = mesh;
    item.material = material;
    item.bounds = mesh->bounds();
    item.castShadows = false;
    item.receiveShadows = false;
    return item;
}

}  // namespace

void WorldSprite::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (_size.x <= 0 || _size.y <= 0) return;
    const FacingAxes axes = FacingAxesOf(camera);
    MeshData data;
    AppendQuad(data, transform().position() + _offset, axes.right * (_size.x * 0.5f),
               axes.up * (_size.y * 0.5f), Color(1));
    Rebuild(m_mesh, std::move(data), "Sprite");
    if (!m_material) {
        m_material = EffectMaterial()->Clone();
        m_material->SetName("Sprite");
    }
    m_material->SetColor(_color);
    m_material->SetTexture("_MainTex", _texture);
    m_material->blend = _texture || _color.a < 1 ? BlendMode::Transparent : BlendMode::Opaque;
    out.push_back(Item(m_mesh, m_material.get()));
}

void WorldBar::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (_size.x <= 0 || _size.y <= 0) return;
    const FacingAxes axes = FacingAxesOf(camera);
    const Vec3 center = transform().position() + _offset;
    const Vec3 towardsCamera = glm::cross(axes.up, axes.right);  // the view is right x up
    MeshData data;
    AppendQuad(data, center, axes.right * (_size.x * 0.5f), axes.up * (_size.y * 0.5f),
               _backgroundColor);
    const float inner = std::max(_size.x - 2 * _border, 0.0f);
    const float width = inner * Clamp01(_fill);
    if (width > 0) {
        // Just in front of the background, so that the depth test never mixes the two.
        const Vec3 at = center + axes.right * ((width - inner) * 0.5f) +
                        towardsCamera * (0.002f + 0.001f * _size.y);
        AppendQuad(data, at, axes.right * (width * 0.5f),
                   axes.up * (std::max(_size.y - 2 * _border, 0.0f) * 0.5f), _fillColor);
    }
    Rebuild(m_mesh, std::move(data), "Bar");
    out.push_back(Item(m_mesh, EffectMaterial().get()));
}

}  // namespace engine

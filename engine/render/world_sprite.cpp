#include "engine/render/world_sprite.h"

#include "engine/render/billboard.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"

namespace engine {

void WorldSprite::CollectDraws(const Camera& camera, std::vector<DrawItem>& out) {
    if (_size.x <= 0 || _size.y <= 0) return;
    const FacingAxes axes = FacingAxesOf(camera);
    MeshData data;
    AppendQuad(data, transform().position() + _offset, axes.right * (_size.x * 0.5f),
               axes.up * (_size.y * 0.5f), Color(1));
    // A plain opaque quad joins the shared effect draw; a picture or a see-through one needs a
    // material of its own.
    const bool own = _texture || _color.a < 1;
    if (!own) {
        for (Color& c : data.colors) c = _color;
        EmitEffect(std::move(data), nullptr, m_mesh, "Sprite", out);
        return;
    }
    if (!m_material) {
        m_material = EffectMaterial()->Clone();
        m_material->SetName("Sprite");
    }
    m_material->SetColor(_color);
    m_material->SetTexture("_MainTex", _texture);
    m_material->blend = BlendMode::Transparent;
    EmitEffect(std::move(data), m_material.get(), m_mesh, "Sprite", out);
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
    EmitEffect(std::move(data), nullptr, m_mesh, "Bar", out);
}

}  // namespace engine

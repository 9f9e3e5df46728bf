/*
 * Keeps a renderer's materials by sub-mesh index, works out its bounds and tells whether it moved
 * lately. A material stays shared until material() clones it, and m_ownsInstance remembers which
 * slots hold a clone. Renderers and hooks join the current Renderer when enabled and leave it when
 * disabled.
 */
#include "engine/render/mesh_renderer.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/render/draw_item.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace engine {

namespace {
// sharedMaterial returns a reference, so an index out of range needs a lasting null to refer to.
const std::shared_ptr<Material> s_none;
}

const std::shared_ptr<Material>& MeshRenderer::sharedMaterial(int index) const {
    if (index < 0 || index >= static_cast<int>(_materials.size())) return s_none;
    return _materials[index];
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material, int index) {
    if (index < 0) throw std::out_of_range("negative material index");
    // Slots skipped over on the way to `index` are left null.
    if (index >= static_cast<int>(_materials.size())) _materials.resize(index + 1);
    _materials[index] = std::move(material);
    // The new material is a shared one, so the next material() call must clone again. The flags
    // may be shorter than the list, as only material() grows them.
    if (index < static_cast<int>(m_ownsInstance.size())) m_ownsInstance[index] = false;
}

Material& MeshRenderer::material(int index) {
    if (index < 0 || index >= static_cast<int>(_materials.size()) || !_materials[index])
        throw std::out_of_range(fmt::format("{} has no material {}", Describe(), index));
    m_ownsInstance.resize(_materials.size(), false);
    if (!m_ownsInstance[index]) {
        _materials[index] = _materials[index]->Clone();
        m_ownsInstance[index] = true;
    }
    return *_materials[index];
}

// Clones each material still shared, as material() does. Null slots are left out, so positions in
// the result can differ from sub-mesh indices.
std::vector<Material*> MeshRenderer::materials() {
    std::vector<Material*> out;
    for (int i = 0; i < static_cast<int>(_materials.size()); ++i)
        if (_materials[i]) out.push_back(&material(i));
    return out;
}

Bounds MeshRenderer::localBounds() const {
    if (!_mesh) return {};
    Bounds b = _mesh->bounds();
    // Empty bounds stay empty; a margin would change their inverted or blank extent.
    if (_mesh->skinned() && !b.empty()) {
        b.min -= Vec3(_skinBoundsMargin);
        b.max += Vec3(_skinBoundsMargin);
    }
    return b;
}

Bounds MeshRenderer::bounds() const {
    return localBounds().Transformed(transform().localToWorld());
}

bool MeshRenderer::MovedLately(uint64_t frame) const {
    const uint64_t version = transform().version();
    // A change first seen in frame 10 sets m_movedFrame to 11, so frames 10 and 11 answer true and
    // 12 false. The change is dated by the call that notices it, not by when it happened.
    if (version != m_seenVersion) {
        // Where it was first seen is no move.
        if (m_seenVersion != 0) m_movedFrame = frame + 1;
        m_seenVersion = version;
    }
    return m_movedFrame != 0 && frame <= m_movedFrame;
}

void MeshRenderer::OnEnable() { Renderer::Current().Add(*this); }
void MeshRenderer::OnDisable() { Renderer::Current().Remove(*this); }

void RenderHook::OnEnable() { Renderer::Current().Add(*this); }
void RenderHook::OnDisable() { Renderer::Current().Remove(*this); }

}  // namespace engine

// What the prop builders share: the vertex-coloured toon material, the glass, and a one-line way
// to give an object a merged mesh.
#pragma once

#include <memory>
#include <string>

#include "content/palette.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_kit.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
class GameObject;
}

namespace content::props {

// White toon, so that the vertex colours show as painted.
std::shared_ptr<engine::Material> PaintMaterial();
// Pale sky glass that lets the drop below show through.
std::shared_ptr<engine::Material> GlassMaterial();

engine::MeshRenderer& Show(engine::GameObject& object, engine::MeshData mesh,
                           std::shared_ptr<engine::Material> material, const std::string& name);

inline engine::Mat4 At(engine::Vec3 position, engine::Vec3 euler = engine::Vec3(0),
                       engine::Vec3 scale = engine::Vec3(1)) {
    return engine::Trs(position, engine::Euler(euler), scale);
}

}  // namespace content::props

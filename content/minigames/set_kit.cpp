#include "content/minigames/set_kit.h"

#include "engine/scene/builder.h"

namespace content::set {

std::shared_ptr<engine::Material> SetMaterial() {
    static const std::shared_ptr<engine::Material> material =
        engine::Material::Toon(engine::Color(1), "Set");
    return material;
}

engine::MeshRenderer& Show(const std::string& name, engine::MeshData data,
                           engine::Transform* parent, engine::Vec3 position) {
    auto& r = engine::Build(name, parent).At(position).Add<engine::MeshRenderer>();
    r._mesh = engine::Mesh::Make(std::move(data), name);
    r._materials = {SetMaterial()};
    return r;
}

engine::BoxCollider& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                         bool trigger, engine::Transform* parent) {
    auto& box = engine::Build(name, parent).At(centre).Add<engine::BoxCollider>();
    box._size = size;
    box._isTrigger = trigger;
    return box;
}

}  // namespace content::set

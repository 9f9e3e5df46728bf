// Small helpers that every mini-game set is built with: a pose, a merged static mesh shown on one
// object, and a solid or trigger box.
#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace content::set {

inline engine::Mat4 Pose(engine::Vec3 position, engine::Vec3 eulerDegrees = engine::Vec3(0),
                         engine::Vec3 scale = engine::Vec3(1)) {
    return engine::Trs(position, engine::Euler(eulerDegrees), scale);
}

// The toon material that a set's merged meshes share.
std::shared_ptr<engine::Material> SetMaterial();

// A mesh of the set on an object of its own, under `parent` when given.
engine::MeshRenderer& Show(const std::string& name, engine::MeshData data,
                           engine::Transform* parent = nullptr,
                           engine::Vec3 position = engine::Vec3(0));

// A box collider centred at `centre`, `size` metres, on an object of its own.
engine::BoxCollider& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size,
                         bool trigger = false, engine::Transform* parent = nullptr);

}  // namespace content::set

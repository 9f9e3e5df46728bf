// The pieces that the shell's 3D sets share: the toon-shaded prop, the felt floor, the podium the
// figure stands on, strings of bunting, striped curtains and the sky with its sun.
#pragma once

#include <memory>
#include <string>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace content::stage {

// One toon material for the whole set: what stands still is coloured by its vertices.
std::shared_ptr<engine::Material> SetMaterial();

// A prop of merged meshes at a place, under parent.
engine::MeshRenderer& Prop(const std::string& name, engine::MeshData mesh, engine::Vec3 at,
                           engine::Transform* parent = nullptr, bool castsShadows = true);

// Felt tiles in two colours over a square of `half` tiles each way, on a grout plane.
engine::MeshData FeltFloor(int half, float tile, uint32_t a, uint32_t b);
// A round podium of three steps with a striped top, `radius` metres across the top.
engine::MeshData Podium(float radius, uint32_t body, uint32_t stripe);
// A line of triangle flags from a to b, sagging in the middle.
engine::MeshData Bunting(engine::Vec3 a, engine::Vec3 b, float sag, int flags);
// A curtain of vertical pleats in two colours, `width` by `height`, facing -z.
engine::MeshData Curtain(float width, float height, uint32_t a, uint32_t b);
// A ring of bulbs round an arch, for a marquee.
engine::MeshData Bulbs(float radius, float y, int count, float arc);

// The sky, its ambient light and fog, and one warm sun.
void LightTheSet(uint32_t skyTop, uint32_t horizon, float fogStart, float fogEnd);

}  // namespace content::stage

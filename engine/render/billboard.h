// Camera-facing quads, shared by the world-space effects (lines, sprites, bars, particles): the
// axes that face a camera, quads appended to a mesh being built, the plain material that draws
// vertex colours unlit on both sides, and the hand-over of their geometry to one batched draw.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_item.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class Camera;

struct FacingAxes {
    Vec3 right, up;  // unit vectors in the plane of the screen
};
FacingAxes FacingAxesOf(const Camera& camera);

// A quad around a centre; the half-extents carry its size and turn. uv covers 0..1.
void AppendQuad(MeshData& out, Vec3 center, Vec3 halfRight, Vec3 halfUp, Color color);

// A round blob facing the same way as the quad would: a fan of segments, for particles that
// should read as drops rather than squares.
void AppendDisc(MeshData& out, Vec3 center, Vec3 right, Vec3 up, float radius, Color color,
                int segments = 8);

// Unlit, white, both sides, opaque: colours come from the vertices.
const std::shared_ptr<Material>& EffectMaterial();

// Replaces a mesh's data, keeping the object so that draw items may hold it.
void Rebuild(std::shared_ptr<Mesh>& mesh, MeshData data, const char* name);

// Hands a hook's geometry to the draw: without a material of its own it joins the camera's one
// shared effect draw (Renderer::effectGeometry); with one, it draws alone through `mesh`.
void EmitEffect(MeshData data, const Material* own, std::shared_ptr<Mesh>& mesh, const char* name,
                std::vector<DrawItem>& out);

}  // namespace engine

// The modelling kit: low-poly shapes made in code, with vertex colours, from which props, sets and
// figures are put together (and merged with Merge when they stand still). Sizes are in metres;
// each shape is centred on the origin unless it says otherwise, y up.
#pragma once

#include <span>

#include "engine/render/mesh.h"

namespace engine::kit {

// A box with its edges and corners rounded off by `bevel` (0 for sharp edges).
MeshData BevelledBox(Vec3 size, float bevel, Color color, int bevelSegments = 2);
MeshData Sphere(float radius, Color color, int segments = 16, int rings = 10);
// Upright, `height` from end to end (at least twice the radius).
MeshData Capsule(float radius, float height, Color color, int segments = 16, int capRings = 4);
MeshData Cylinder(float radius, float height, Color color, int segments = 16);
// Base on y = 0, tip at y = height.
MeshData Cone(float radius, float height, Color color, int segments = 16);
// Lying in the xz plane around the y axis.
MeshData Torus(float radius, float tubeRadius, Color color, int segments = 24,
               int tubeSegments = 10);
// A profile of (radius, y) points, turned about the y axis. Where the profile bends by more than
// `creaseDegrees` the edge stays sharp; a profile whose last point equals its first is closed.
MeshData Lathe(std::span<const Vec2> profile, Color color, int segments = 16,
               float creaseDegrees = 50);
// A flat outline in the xy plane (either winding), made `depth` thick along z.
MeshData Extrude(std::span<const Vec2> outline, float depth, Color color);
// A flat rectangle in the xz plane facing up, in cells x cells quads.
MeshData Plane(Vec2 size, Color color, IVec2 cells = {1, 1});

// The triangles of a one-range mesh sorted into `across` x `across` cells over its extent in the
// xz plane, by where their middles lie: one sub-mesh a cell that has any, in the order the
// triangles had. A large merged set is then drawn cell by cell, and what lies out of view is
// left out whole.
MeshData SplitIntoCells(MeshData mesh, int across);

// Adds a triangle over three existing vertices, wound to face the way their normals point.
void AddTriangle(MeshData& m, uint32_t a, uint32_t b, uint32_t c);

}  // namespace engine::kit

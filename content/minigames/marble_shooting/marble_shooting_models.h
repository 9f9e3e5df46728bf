// The marbles yard's two made shapes, shared by the scene and its card picture: the dish round the
// hole and a marble.
#pragma once

#include "engine/core/maths.h"
#include "engine/render/mesh.h"

namespace content::marbles {

// The dish: the square of floor round it, target rings falling gently to the hole's lip, the
// hole's wall and its floor, with y = 0 at the yard's floor. The same surface is its collider.
engine::MeshData DishMesh();
// A glass marble: white with a swirl of deeper colour, times `tint` (white leaves the colour to
// its material).
engine::MeshData MarbleMesh(engine::Color tint = engine::Color(1));

}  // namespace content::marbles

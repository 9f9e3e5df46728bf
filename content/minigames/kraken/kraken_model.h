// The final stage's landmark, made from the kit: a giant plush kraken in grape felt with a golden
// crown, whose head rises out of the sea behind the stage and whose arms curl up round its rim.
#pragma once

#include "engine/render/mesh.h"

namespace content::kraken {

// The head, looking along -z toward the stage from its origin at the waterline: the mantle, big
// friendly eyes under stern brows, a grin and the crown.
engine::MeshData KrakenHead();

// One arm rising from its origin at the waterline to about `height` metres, leaning along +z and
// curling its tip back over; suckers in cream down its inner (+z) side.
engine::MeshData KrakenArm(float height);

}  // namespace content::kraken

// Punch and shake offsets: the decaying swing of a punch, worked out as it goes, and the random
// jolts of a shake, drawn once from a fresh seeded stream when it starts. Private to the folder.
#pragma once

#include "engine/tween/tween_core.h"

namespace engine::detail {

// Works out what depends on the tween's length; for a shake, draws its jolts.
void PrepareWave(Wave& wave, bool punch, float seconds);
// The offset at a fraction of the way, 0 at both ends.
Vec3 WaveOffset(const Wave& wave, bool punch, float fraction);

}  // namespace engine::detail

// The contestants' first clips, made in code on the humanoid skeleton: a breathing idle, a run
// with bounce and arm swing, a jump, a fall, a comic death, a victory dance and a wave.
#pragma once

#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/skeleton.h"

namespace content {

using ClipRef = std::shared_ptr<const engine::AnimationClip>;

ClipRef MakeIdleClip(const engine::Skeleton& skeleton);     // 2.4 s, loops
ClipRef MakeRunClip(const engine::Skeleton& skeleton);      // 0.6 s a stride pair, loops
ClipRef MakeJumpClip(const engine::Skeleton& skeleton);     // 0.5 s, once
ClipRef MakeFallClip(const engine::Skeleton& skeleton);     // 0.8 s, loops
ClipRef MakeDeathClip(const engine::Skeleton& skeleton);    // 1.2 s, once, ends lying down
ClipRef MakeVictoryClip(const engine::Skeleton& skeleton);  // 1.0 s, loops
ClipRef MakeWaveClip(const engine::Skeleton& skeleton);     // 1.2 s, loops

struct HumanoidClips {
    ClipRef idle, run, jump, fall, death, victory, wave;
};

// Every clip above for the shared humanoid skeleton, made once.
const HumanoidClips& SharedHumanoidClips();

}  // namespace content

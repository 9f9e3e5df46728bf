// The contestant's animation graph, shared by every skin: the parameters, states and layers that
// game code drives by name (see Game::CharacterAnimator and HashDictionary), each with a clip.
//
//   layer 0 "Base"    Ground (idle, walk, run by VelocityZ), Jump, Fall, Climb, Die (five by
//                     randomValue), Revive, Win (five by randomValue), Knockback, Tug, Sit,
//                     Push and PushIdle (by Pushing, MoveMotion), Falldown, ActionRPS,
//                     RPSHorror, AttackSpin (the whole-body swing of the spinning weapon)
//   layer 1 "Combat"  weight 0 until combat mode: Armed (a stance by Weapon), Attack (a swing by
//                     Weapon, with "DealDamage" at its hit frame), Block, Unarmed
//   layer 2 "Carry"   the arms: Free, or Holding (down to overhead by HoldingMotion)
//
// A dead figure never starts an attack, a block or a knock-down: those triggers are used up
// while "Dead" is on, so none is left over for after a revive.
#pragma once

#include <memory>

#include "engine/animation/animation_graph.h"

namespace content {

inline constexpr int kContestantCombatLayer = 1;

// Made once and shared.
const std::shared_ptr<const engine::AnimationGraph>& ContestantGraph();

// The guard's graph: "randomValue" 0 stands with a rifle, 1 kneels with a sniper rifle; the
// trigger "Shot" fires one recoil of that pose.
const std::shared_ptr<const engine::AnimationGraph>& GuardGraph();

}  // namespace content

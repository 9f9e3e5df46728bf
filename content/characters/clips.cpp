/*
 * Builds the seven humanoid clips in code, each as offsets from the bind pose that ClipWriter
 * samples into evenly spaced keys. Every motion is a function of the phase, 0 to 1. Keys are
 * written at both ends, so a looping clip joins without a jump only if its functions agree at 0
 * and 1; whole numbers of Wave cycles see to that. One-shot clips use Ease instead and end in a
 * held pose. SharedHumanoidClips builds the set once for all users.
 */
#include "content/characters/clips.h"

#include <cmath>

#include "content/characters/clip_writer.h"
#include "content/characters/skeleton.h"

namespace content {

using engine::kPi;
using engine::Vec3;

ClipRef MakeIdleClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Idle", 2.4f, true, 12);
    // One breath a loop: the chest lifts and opens, the shoulders rise, the head follows late.
    w.Shift(bones::kChest, [](float p) { return Vec3{0, 0.008f * Wave(p), 0}; });
    w.Turn(bones::kChest, [](float p) { return Vec3{-2.0f * Wave(p), 0, 0}; });
    // A negative shift delays the wave: the head peaks at phase 0.4 instead of 0.25, which is 0.36
    // s behind the chest in this 2.4 s clip.
    w.Turn(bones::kHead, [](float p) { return Vec3{1.5f * Wave(p, 1, -0.15f), 0, 0}; });
    w.TurnBoth(bones::kLeftShoulder, bones::kRightShoulder, [](float p) {
        return Vec3{0, 0, 2.0f * Wave(p)};
    });
    w.TurnBoth(bones::kLeftUpperArm, bones::kRightUpperArm, [](float p) {
        return Vec3{3.0f, 0, 7.0f + 2.0f * Wave(p)};
    });
    w.TurnBoth(bones::kLeftLowerArm, bones::kRightLowerArm, [](float) {
        return Vec3{-12.0f, 0, 0};
    });
    // Adding 1 keeps the hips at or below the bind height, from 0 to -0.012 m, lowest when the
    // chest is highest.
    w.Shift(bones::kHips, [](float p) { return Vec3{0, -0.006f * (1 + Wave(p)), 0}; });
    return w.Done();
}

ClipRef MakeRunClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Run", 0.6f, true, 16);
    // s > 0: left leg forward, right arm forward. Two bounces a loop, highest as the legs pass.
    w.Shift(bones::kHips, [](float p) {
        // The quarter-cycle shift makes this a cosine, and abs gives it two peaks a loop: +0.02 m
        // at phase 0, as the legs pass, and -0.035 m at 0.25, with the legs widest apart.
        return Vec3{0, -0.035f + 0.055f * std::abs(Wave(p, 1, 0.25f)), 0};
    });
    // The turns about y of hips, chest and head are 8, -12 and 4 degrees times the same wave. They
    // add up to zero, so the shoulders twist against the hips while the face stays ahead.
    w.Turn(bones::kHips, [](float p) { return Vec3{0, 8.0f * Wave(p), 0}; });
    w.Turn(bones::kSpine, [](float) { return Vec3{12.0f, 0, 0}; });  // leaning into the run
    w.Turn(bones::kChest, [](float p) { return Vec3{0, -12.0f * Wave(p), 0}; });
    w.Turn(bones::kHead, [](float p) { return Vec3{-8.0f, 4.0f * Wave(p), 0}; });
    // The legs are written one by one because TurnBoth leaves x unchanged and would swing them
    // together. At phase 0.25 the left thigh is 42 degrees forward and the right one 42 back.
    w.Turn(bones::kLeftUpperLeg, [](float p) { return Vec3{-42.0f * Wave(p), 0, 0}; });
    w.Turn(bones::kRightUpperLeg, [](float p) { return Vec3{42.0f * Wave(p), 0, 0}; });
    // The knee folds most as its leg swings back and lifts.
    w.Turn(bones::kLeftLowerLeg, [](float p) { return Vec3{20.0f + 32.0f * (1 - Wave(p)), 0, 0}; });
    w.Turn(bones::kRightLowerLeg, [](float p) {
        return Vec3{20.0f + 32.0f * (1 + Wave(p)), 0, 0};
    });
    w.Turn(bones::kLeftFoot, [](float p) { return Vec3{-10.0f * Wave(p), 0, 0}; });
    w.Turn(bones::kRightFoot, [](float p) { return Vec3{10.0f * Wave(p), 0, 0}; });
    // Each arm runs against the leg on its own side. The sideways 10 degrees is negated by hand on
    // the left, as TurnBoth would do.
    w.Turn(bones::kLeftUpperArm, [](float p) { return Vec3{48.0f * Wave(p), 0, -10.0f}; });
    w.Turn(bones::kRightUpperArm, [](float p) { return Vec3{-48.0f * Wave(p), 0, 10.0f}; });
    w.TurnBoth(bones::kLeftLowerArm, bones::kRightLowerArm, [](float) {
        return Vec3{-75.0f, 0, 0};
    });
    return w.Done();
}

ClipRef MakeJumpClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Jump", 0.5f, false, 10);
    // Off the ground already: the legs tuck, the arms throw up, the body opens towards the top.
    w.Turn(bones::kSpine, [](float p) { return Vec3{-6.0f * Ease(0, 0.6f, p), 0, 0}; });
    w.Turn(bones::kHead, [](float p) { return Vec3{-10.0f * Ease(0, 0.6f, p), 0, 0}; });
    w.TurnBoth(bones::kLeftUpperArm, bones::kRightUpperArm, [](float p) {
        // The arms start 30 degrees out and reach 130 at phase 0.7. That is the last ease to
        // finish, so the final 0.15 s holds the pose.
        return Vec3{-45.0f * Ease(0, 0.5f, p), 0, 30.0f + 100.0f * Ease(0, 0.7f, p)};
    });
    w.TurnBoth(bones::kLeftLowerArm, bones::kRightLowerArm, [](float p) {
        return Vec3{-30.0f * Ease(0, 0.5f, p), 0, 0};
    });
    // The thighs differ on purpose, 55 degrees forward on the left and 15 back on the right, while
    // both knees fold alike.
    w.Turn(bones::kLeftUpperLeg, [](float p) { return Vec3{-55.0f * Ease(0, 0.45f, p), 0, 0}; });
    w.Turn(bones::kRightUpperLeg, [](float p) { return Vec3{15.0f * Ease(0, 0.45f, p), 0, 0}; });
    w.TurnBoth(bones::kLeftLowerLeg, bones::kRightLowerLeg, [](float p) {
        return Vec3{70.0f * Ease(0, 0.45f, p), 0, 0};
    });
    return w.Done();
}

ClipRef MakeFallClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Fall", 0.8f, true, 16);
    // Arms up and flapping, legs pedalling.
    w.TurnBoth(bones::kLeftUpperArm, bones::kRightUpperArm, [](float p) {
        return Vec3{-10.0f, 0, 135.0f + 18.0f * Wave(p, 2)};
    });
    w.TurnBoth(bones::kLeftLowerArm, bones::kRightLowerArm, [](float p) {
        // A positive shift runs ahead: the forearm leads the upper arm by 0.2 of a 0.4 s flap, or
        // 0.08 s.
        return Vec3{0, 0, 15.0f + 12.0f * Wave(p, 2, 0.2f)};
    });
    // The constant -10 moves the middle of the pedalling forward, so each thigh goes from 35
    // degrees forward to 15 back.
    w.Turn(bones::kLeftUpperLeg, [](float p) { return Vec3{-25.0f * Wave(p) - 10.0f, 0, 0}; });
    w.Turn(bones::kRightUpperLeg, [](float p) { return Vec3{25.0f * Wave(p) - 10.0f, 0, 0}; });
    w.TurnBoth(bones::kLeftLowerLeg, bones::kRightLowerLeg, [](float p) {
        return Vec3{35.0f + 15.0f * Wave(p, 1, 0.25f), 0, 0};
    });
    w.Turn(bones::kHead, [](float p) { return Vec3{-12.0f, 0, 6.0f * Wave(p)}; });
    return w.Done();
}

ClipRef MakeDeathClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Death", 1.2f, false, 24);
    // A comic fall on the back: the hips drop and tip over, bounce once and lie still with the
    // legs and arms in the air.
    auto fall = [](float p) {
        const float down = Ease(0, 0.5f, p);
        // Half a sine between phases 0.5 and 0.75, zero at both ends so that it joins the fall
        // smoothly. At 0.625 fall(p) dips to 0.88, which lifts the hips from -0.60 m to -0.528 m;
        // from 0.75 on it stays at 1.
        const float bounce = p > 0.5f && p < 0.75f ? std::sin((p - 0.5f) / 0.25f * kPi) : 0.0f;
        return down - 0.12f * bounce;
    };
    w.Shift(bones::kHips, [=](float p) { return Vec3{0, -0.60f * fall(p), -0.35f * fall(p)}; });
    w.Turn(bones::kHips, [=](float p) { return Vec3{-80.0f * fall(p), 0, 0}; });
    w.Turn(bones::kHead, [=](float p) { return Vec3{25.0f * fall(p), 0, 0}; });
    w.TurnBoth(bones::kLeftUpperArm, bones::kRightUpperArm, [=](float p) {
        // The sideways spread has its own ease, done by phase 0.4, so the arms are out before the
        // body lands and the bounce shows only in their forward swing.
        return Vec3{-30.0f * fall(p), 0, 10.0f + 110.0f * Ease(0, 0.4f, p)};
    });
    w.TurnBoth(bones::kLeftUpperLeg, bones::kRightUpperLeg, [=](float p) {
        return Vec3{-70.0f * fall(p), 0, 12.0f * fall(p)};
    });
    w.TurnBoth(bones::kLeftLowerLeg, bones::kRightLowerLeg, [=](float p) {
        return Vec3{30.0f * fall(p), 0, 0};
    });
    return w.Done();
}

ClipRef MakeVictoryClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Victory", 1.0f, true, 16);
    // Arms up in a V, hips swinging side to side, a hop on every beat.
    w.Shift(bones::kHips, [](float p) {
        // The abs gives two hops a loop, from -0.03 m at phases 0 and 0.5 up to +0.015 m at 0.25
        // and 0.75.
        return Vec3{0.05f * Wave(p), 0.045f * std::abs(Wave(p)) - 0.03f, 0};
    });
    w.Turn(bones::kHips, [](float p) { return Vec3{0, 0, 7.0f * Wave(p)}; });
    w.Turn(bones::kChest, [](float p) { return Vec3{0, 0, -9.0f * Wave(p)}; });
    w.Turn(bones::kHead, [](float p) { return Vec3{-6.0f, 0, 8.0f * Wave(p)}; });
    w.TurnBoth(bones::kLeftUpperArm, bones::kRightUpperArm, [](float p) {
        return Vec3{0, 0, 150.0f + 14.0f * Wave(p, 2)};
    });
    w.TurnBoth(bones::kLeftLowerArm, bones::kRightLowerArm, [](float p) {
        return Vec3{0, 0, 12.0f * Wave(p, 2, 0.25f)};
    });
    w.TurnBoth(bones::kLeftLowerLeg, bones::kRightLowerLeg, [](float p) {
        // The knees bend 18 degrees at each landing and straighten at the top of the hop. The
        // thighs below swing forward by half as much, which keeps the feet roughly under the hips.
        return Vec3{18.0f * (1 - std::abs(Wave(p))), 0, 0};
    });
    w.TurnBoth(bones::kLeftUpperLeg, bones::kRightUpperLeg, [](float p) {
        return Vec3{-9.0f * (1 - std::abs(Wave(p))), 0, 0};
    });
    return w.Done();
}

ClipRef MakeWaveClip(const engine::Skeleton& skeleton) {
    ClipWriter w(skeleton, "Wave", 1.2f, true, 16);
    // The right arm up beside the head, the forearm swinging twice a loop; the rest at ease.
    w.Turn(bones::kRightUpperArm, [](float) { return Vec3{-15.0f, 0, 145.0f}; });
    w.Turn(bones::kRightLowerArm, [](float p) { return Vec3{0, 0, 10.0f + 28.0f * Wave(p, 2)}; });
    w.Turn(bones::kRightHand, [](float p) { return Vec3{0, 0, 10.0f * Wave(p, 2, -0.1f)}; });
    // Only the right arm waves, so TurnBoth doesn't fit, and the resting left arm needs its
    // sideways angle negative to hang away from the body.
    w.Turn(bones::kLeftUpperArm, [](float) { return Vec3{3.0f, 0, -7.0f}; });
    w.Turn(bones::kChest, [](float p) { return Vec3{0, 0, -4.0f - 1.5f * Wave(p, 2)}; });
    w.Turn(bones::kHead, [](float p) { return Vec3{0, 0, 6.0f + 2.0f * Wave(p)}; });
    return w.Done();
}

const HumanoidClips& SharedHumanoidClips() {
    // The first call builds the clips and later calls return the same set; C++ makes this
    // initialisation happen once even across threads. The clips are matched by position and share
    // one type, so swapping two here would still compile and play the wrong motion.
    static const HumanoidClips s_clips = [] {
        const engine::Skeleton& s = *HumanoidSkeleton();
        return HumanoidClips{MakeIdleClip(s),  MakeRunClip(s),     MakeJumpClip(s), MakeFallClip(s),
                             MakeDeathClip(s), MakeVictoryClip(s), MakeWaveClip(s)};
    }();
    return s_clips;
}

}  // namespace content

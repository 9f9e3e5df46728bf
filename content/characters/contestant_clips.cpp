/*
 * Builds the contestant's keyframe clips in code and hands them out as one shared set. Each
 * builder opens a ClipWriter on the skeleton, gives it a function per bone that maps clip progress
 * p, 0 at the start and 1 at the end, to an offset (Shift) or to angles in degrees (Turn,
 * TurnBoth), and returns what Done gives. Weapon attacks go through Swing, which adds the damage
 * event, and the shot clips are derived from finished rifle poses by Recoil. MakeClips gathers
 * them all with the first clips from clips.h, and SharedContestantClips runs it once. Looping
 * clips use whole numbers of wave cycles, so that p = 1 meets p = 0 without a jump.
 */
#include "content/characters/contestant_clips.h"

#include <cmath>

#include "content/characters/clips.h"
#include "content/characters/skeleton.h"

namespace content {

namespace {

using engine::kPi;
using engine::Skeleton;
using engine::Vec3;
namespace b = bones;

// Legs swing in opposite phase, and each arm swings against the leg of its own side: where Wave is
// 1 the left thigh is at -26 and the left arm at +28. Negative x lifts a thigh or an arm forward,
// positive x bends a knee, and an arm's outward z is negative on the left and positive on the
// right.
ClipRef Walk(const Skeleton& s) {
    ClipWriter w(s, "Walk", 0.9f, true, 16);
    // The absolute value folds one wave into two bumps, so the hips rise once for each step,
    // between -0.015 and +0.01. The quarter-cycle phase sets the peaks a quarter cycle away from
    // the widest leg swing.
    w.Shift(b::kHips, [](float p) {
        return Vec3{0, -0.015f + 0.025f * std::abs(Wave(p, 1, 0.25f)), 0};
    });
    w.Turn(b::kHips, [](float p) { return Vec3{0, 5 * Wave(p), 3 * Wave(p, 2)}; });
    w.Turn(b::kSpine, [](float) { return Vec3{4, 0, 0}; });
    // The chest turns 7 one way while the hips turn 5 the other, so the shoulders twist against
    // the pelvis.
    w.Turn(b::kChest, [](float p) { return Vec3{0, -7 * Wave(p), 0}; });
    w.Turn(b::kHead, [](float p) { return Vec3{-3, 3 * Wave(p), -2 * Wave(p, 2)}; });
    w.Turn(b::kLeftUpperLeg, [](float p) { return Vec3{-26 * Wave(p), 0, 0}; });
    w.Turn(b::kRightUpperLeg, [](float p) { return Vec3{26 * Wave(p), 0, 0}; });
    // Clamping at zero bends the knee in only one half of the cycle, from 8 up to 30 degrees, so
    // it never bends backwards. The right knee uses the opposite sign and so bends in the other
    // half; the phase of 0.1 must stay the same on both.
    w.Turn(b::kLeftLowerLeg, [](float p) {
        return Vec3{8 + 22 * std::max(0.0f, -Wave(p, 1, 0.1f)), 0, 0};
    });
    w.Turn(b::kRightLowerLeg, [](float p) {
        return Vec3{8 + 22 * std::max(0.0f, Wave(p, 1, 0.1f)), 0, 0};
    });
    w.Turn(b::kLeftUpperArm, [](float p) { return Vec3{28 * Wave(p), 0, -8}; });
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-28 * Wave(p), 0, 8}; });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-30, 0, 0}; });
    return w.Done();
}

// Every limb runs off the same wave. Where it is 1 the right arm is up at -175 with the elbow
// nearly straight at -5, the left thigh is raised to -65 with the knee at 85, and the left arm and
// right leg are at their low ends. Half a cycle later the sides have swapped.
ClipRef Climb(const Skeleton& s) {
    ClipWriter w(s, "Climb", 0.9f, true, 16);
    // Hand over hand up a ladder in front: one arm reaches while the opposite knee lifts.
    w.Turn(b::kSpine, [](float) { return Vec3{8, 0, 0}; });
    w.Turn(b::kHead, [](float) { return Vec3{-18, 0, 0}; });
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-150 - 25 * Wave(p), 0, 12}; });
    w.Turn(b::kLeftUpperArm, [](float p) { return Vec3{-150 + 25 * Wave(p), 0, -12}; });
    w.Turn(b::kRightLowerArm, [](float p) { return Vec3{-35 + 30 * Wave(p), 0, 0}; });
    w.Turn(b::kLeftLowerArm, [](float p) { return Vec3{-35 - 30 * Wave(p), 0, 0}; });
    w.Turn(b::kLeftUpperLeg, [](float p) { return Vec3{-35 - 30 * Wave(p), 0, 0}; });
    w.Turn(b::kRightUpperLeg, [](float p) { return Vec3{-35 + 30 * Wave(p), 0, 0}; });
    w.Turn(b::kLeftLowerLeg, [](float p) { return Vec3{55 + 30 * Wave(p), 0, 0}; });
    w.Turn(b::kRightLowerLeg, [](float p) { return Vec3{55 - 30 * Wave(p), 0, 0}; });
    // Two cycles here against one for the limbs give a bob for each hand reached, not for each
    // pair.
    w.Shift(b::kHips, [](float p) { return Vec3{0, 0.02f * Wave(p, 2), -0.04f}; });
    return w.Done();
}

// Deaths: each ends still, on the ground, the hips about 0.15 up.
ClipRef DeathForward(const Skeleton& s) {
    ClipWriter w(s, "DeathForward", 1.1f, false, 22);
    // A stagger, then flat on the face with the arms thrown out and a foot kicking up.
    auto f = [](float p) { return Ease(0.15f, 0.55f, p); };
    w.Shift(b::kHips, [=](float p) { return Vec3{0, -0.6f * f(p), 0.45f * f(p)}; });
    // The Hold term has no flat top: its two middle times are both 0.1, so the stagger is a brief
    // 8 degree tip backwards that is over by 0.2, just as the fall to 85 gets under way.
    w.Turn(b::kHips, [=](float p) {
        return Vec3{85 * f(p) - 8 * Hold(0, 0.1f, 0.1f, 0.2f, p), 0, 0};
    });
    w.Turn(b::kHead, [=](float p) { return Vec3{-35 * f(p), 10 * f(p), 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{-60 * f(p), 0, 10 + 70 * f(p)};
    });
    w.Turn(b::kLeftUpperLeg, [=](float p) { return Vec3{10 * f(p), 0, -8 * f(p)}; });
    w.Turn(b::kRightUpperLeg, [=](float p) { return Vec3{-5 * f(p), 0, 10 * f(p)}; });
    // The foot has its own later curve, so it kicks up as the body lands and stays up at 80.
    w.Turn(b::kRightLowerLeg, [=](float p) { return Vec3{80 * Ease(0.5f, 0.75f, p), 0, 0}; });
    return w.Done();
}

ClipRef DeathSpin(const Skeleton& s) {
    ClipWriter w(s, "DeathSpin", 1.3f, false, 26);
    // A dizzy pirouette, arms flung wide, and a sideways flop.
    auto f = [](float p) { return Ease(0.45f, 0.8f, p); };
    // 540 degrees is one and a half turns, so the body ends facing the opposite way to where it
    // began. That is fine only because the clip doesn't loop.
    w.Turn(b::kHips, [=](float p) { return Vec3{0, 540 * Ease(0, 0.6f, p), -82 * f(p)}; });
    w.Shift(b::kHips, [=](float p) { return Vec3{-0.35f * f(p), -0.6f * f(p), 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{0, 0, 90 * Ease(0, 0.3f, p) - 30 * f(p)};
    });
    // The factors (1 - f) and f fade the dizzy wobble out as the final 20 degree tilt fades in, so
    // the head is still once the body is down.
    w.Turn(b::kHead, [=](float p) { return Vec3{0, 0, 25 * Wave(p, 3) * (1 - f(p)) + 20 * f(p)}; });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{-20 * f(p), 0, 15 * f(p)};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [=](float p) { return Vec3{30 * f(p), 0, 0}; });
    return w.Done();
}

ClipRef DeathKnees(const Skeleton& s) {
    ClipWriter w(s, "DeathKnees", 1.5f, false, 30);
    // Down on the knees, a hand to the chest, then a slow topple to the side.
    auto kneel = [](float p) { return Ease(0, 0.35f, p); };
    auto topple = [](float p) { return Ease(0.55f, 0.9f, p); };
    // The drops add up: 0.38 for kneeling and 0.25 more for the topple, 0.63 in all. Kneel stays
    // at 1 after its end, so the second stage starts from the first one's pose.
    w.Shift(b::kHips, [=](float p) {
        return Vec3{0.3f * topple(p), -0.38f * kneel(p) - 0.25f * topple(p), 0};
    });
    w.Turn(b::kHips, [=](float p) { return Vec3{0, 0, 85 * topple(p)}; });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{-10 * kneel(p), 0, 0};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [=](float p) {
        return Vec3{100 * kneel(p), 0, 0};
    });
    w.Turn(b::kSpine, [=](float p) { return Vec3{20 * kneel(p), 0, 0}; });
    w.Turn(b::kRightUpperArm, [=](float p) { return Vec3{-55 * kneel(p), 0, 5}; });
    w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-100 * kneel(p), 0, 0}; });
    w.Turn(b::kLeftUpperArm, [=](float p) {
        return Vec3{-20 * Hold(0.2f, 0.5f, 0.7f, 0.9f, p), 0, -8 - 60 * topple(p)};
    });
    w.Turn(b::kHead, [=](float p) {
        return Vec3{-15 * Hold(0.2f, 0.4f, 0.6f, 0.8f, p), 0, -20 * topple(p)};
    });
    return w.Done();
}

ClipRef DeathBlownBack(const Skeleton& s) {
    ClipWriter w(s, "DeathBlownBack", 1.2f, false, 24);
    // Thrown backwards off the feet, a bounce, and legs and arms left sticking up like a toy.
    auto f = [](float p) { return Ease(0, 0.4f, p); };
    // Half a sine over p from 0.4 to 0.65, a span of 0.25. At 0.525 it is sin(pi / 2) = 1; at both
    // ends it is 0, so it joins the resting height without a step.
    auto bounce = [](float p) {
        return p > 0.4f && p < 0.65f ? std::sin((p - 0.4f) / 0.25f * kPi) : 0.0f;
    };
    w.Shift(b::kHips, [=](float p) {
        // Three heights add up: the fall to -0.62, the bounce of 0.18 and an arc of 0.25 for the
        // flight. Halfway through the ease the arc nearly cancels the fall, -0.31 + 0.25 = -0.06;
        // at its end sin(pi) takes the arc back to 0, leaving -0.62 for the bounce to start from.
        return Vec3{0, -0.62f * f(p) + 0.18f * bounce(p) + 0.25f * std::sin(kPi * Ease(0, 0.4f, p)),
                    -0.9f * f(p)};
    });
    w.Turn(b::kHips, [=](float p) { return Vec3{-95 * f(p), 0, 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{-90 * f(p), 0, 20};
    });
    // Measured against hips already tipped back by 95, a thigh angle of -80 leaves the legs
    // pointing up instead of lying flat.
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{-80 * f(p), 0, 10};
    });
    w.Turn(b::kHead, [=](float p) { return Vec3{20 * f(p), 0, 0}; });
    return w.Done();
}

// Victory dances, all looping.
ClipRef WinJacks(const Skeleton& s) {
    ClipWriter w(s, "WinJacks", 0.8f, true, 16);
    // Runs 0, 1, 0 at p = 0, 0.5 and 1 with no speed at the ends, so the loop has no visible seam.
    // Arms go from 10 out to 165 and legs from 0 to 20 on the same curve.
    auto open = [](float p) { return 0.5f - 0.5f * std::cos(2 * kPi * p); };
    w.Shift(b::kHips, [=](float p) {
        // The fmod restarts the half sine at p = 0.5, which gives two hops a cycle: one while the
        // limbs open and one while they close. Height runs from -0.02 on landing to 0.06 at p =
        // 0.25 and 0.75.
        return Vec3{0, 0.08f * std::sin(kPi * std::fmod(p * 2, 1.0f)) - 0.02f, 0};
    });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{0, 0, 10 + 155 * open(p)};
    });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{0, 0, 20 * open(p)};
    });
    w.Turn(b::kHead, [=](float p) { return Vec3{-10 * open(p), 0, 0}; });
    return w.Done();
}

ClipRef WinSpin(const Skeleton& s) {
    ClipWriter w(s, "WinSpin", 1.2f, true, 24);
    // A twirl with one arm up, then a bow.
    w.Turn(b::kHips, [](float p) { return Vec3{0, 360 * Ease(0, 0.5f, p), 0}; });
    // The same Hold times are used for the spine and both upper arms, so the bow moves as one. It
    // starts after the twirl ends at 0.5 and is gone at p = 1, ready for the next twirl. The right
    // arm comes down from 160 to 40 in it.
    w.Turn(b::kSpine, [](float p) { return Vec3{35 * Hold(0.55f, 0.7f, 0.85f, 1, p), 0, 0}; });
    w.Turn(b::kRightUpperArm, [](float p) {
        return Vec3{-10, 0, 160 - 120 * Hold(0.55f, 0.7f, 0.85f, 1, p)};
    });
    w.Turn(b::kLeftUpperArm, [](float p) {
        return Vec3{-70 * Hold(0.55f, 0.7f, 0.85f, 1, p), 0, -40};
    });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-60, 0, 0}; });
    // One hop over the twirl. Once the ease has reached 1 the sine is at pi, so the hips stay at 0
    // through the bow.
    w.Shift(b::kHips, [](float p) { return Vec3{0, 0.05f * std::sin(kPi * Ease(0, 0.5f, p)), 0}; });
    return w.Done();
}

ClipRef WinPump(const Skeleton& s) {
    ClipWriter w(s, "WinPump", 0.7f, true, 14);
    // Fist pumps, the other hand on the hip, knees bouncing.
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-15, 0, 140 + 30 * Wave(p)}; });
    // The forearm bends between -10 and -80, a quarter cycle out of step with the upper arm, so
    // the pump doesn't look like one stiff swing.
    w.Turn(b::kRightLowerArm, [](float p) {
        return Vec3{-10 - 70 * (0.5f + 0.5f * Wave(p, 1, 0.25f)), 0, 0};
    });
    w.Turn(b::kLeftUpperArm, [](float) { return Vec3{10, 0, -45}; });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-110, 0, 0}; });
    w.Shift(b::kHips, [](float p) { return Vec3{0, -0.03f + 0.06f * std::abs(Wave(p)), 0}; });
    // Uses the same folded wave as the hips: at their highest, +0.03, the knees are nearly
    // straight at 2, and at their lowest, -0.03, they are bent to 14.
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [](float p) {
        return Vec3{14 - 12 * std::abs(Wave(p)), 0, 0};
    });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [](float p) {
        return Vec3{-6 + 5 * Wave(p, 2), 0, 0};
    });
    w.Turn(b::kHead, [](float p) { return Vec3{-12 + 6 * Wave(p, 2), 0, 0}; });
    return w.Done();
}

ClipRef WinChicken(const Skeleton& s) {
    ClipWriter w(s, "WinChicken", 0.8f, true, 16);
    // Elbows flapping like wings, the head pecking, stepping from foot to foot.
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float p) {
        return Vec3{10, 0, 35 + 30 * Wave(p, 2)};
    });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-140, 0, 0}; });
    w.Shift(b::kHead, [](float p) { return Vec3{0, 0, 0.05f * Wave(p, 2)}; });
    w.Turn(b::kHead, [](float p) { return Vec3{10 * Wave(p, 2), 0, 0}; });
    // The clamped wave gives the left leg the first half of the cycle and the right leg, with the
    // sign turned, the second, so one foot is always down. Thigh and knee of a side share the same
    // curve, up to -30 and 50.
    w.Turn(b::kLeftUpperLeg, [](float p) { return Vec3{-30 * std::max(0.0f, Wave(p)), 0, 0}; });
    w.Turn(b::kRightUpperLeg, [](float p) { return Vec3{-30 * std::max(0.0f, -Wave(p)), 0, 0}; });
    w.Turn(b::kLeftLowerLeg, [](float p) { return Vec3{50 * std::max(0.0f, Wave(p)), 0, 0}; });
    w.Turn(b::kRightLowerLeg, [](float p) { return Vec3{50 * std::max(0.0f, -Wave(p)), 0, 0}; });
    w.Turn(b::kHips, [](float p) { return Vec3{0, 0, 6 * Wave(p)}; });
    return w.Done();
}

ClipRef Revive(const Skeleton& s) {
    ClipWriter w(s, "Revive", 0.6f, false, 12);
    // Popping up from a crouch with a little shake of the head.
    auto up = [](float p) { return 1 - Ease(0, 0.6f, p); };
    w.Shift(b::kHips, [=](float p) { return Vec3{0, -0.3f * up(p), 0}; });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{-60 * up(p), 0, 0};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [=](float p) {
        return Vec3{100 * up(p), 0, 0};
    });
    w.Turn(b::kSpine, [=](float p) { return Vec3{30 * up(p), 0, 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{0, 0, 8 + 60 * Hold(0.4f, 0.6f, 0.8f, 1, p)};
    });
    w.Turn(b::kHead, [](float p) {
        // Two eases open and close a window on the head shake: it grows from 0.5 to 0.7 as the
        // body straightens and is gone at p = 1, so the clip ends with the head level.
        return Vec3{0, 20 * Wave(p, 2) * Ease(0.5f, 0.7f, p) * (1 - Ease(0.85f, 1, p)), 0};
    });
    return w.Done();
}

ClipRef Knockback(const Skeleton& s) {
    ClipWriter w(s, "Knockback", 0.6f, false, 12);
    // Hit in the chest: thrown back, arms flung forward, then recovering.
    auto hit = [](float p) { return Ease(0, 0.12f, p) * (1 - Ease(0.35f, 1, p)); };
    w.Turn(b::kSpine, [=](float p) { return Vec3{-28 * hit(p), 0, 0}; });
    w.Turn(b::kChest, [=](float p) { return Vec3{-15 * hit(p), 0, 0}; });
    w.Turn(b::kHead, [=](float p) { return Vec3{-25 * hit(p), 0, 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{-70 * hit(p), 0, 8 + 30 * hit(p)};
    });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        return Vec3{-20 * hit(p), 0, 0};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [=](float p) {
        return Vec3{25 * hit(p), 0, 0};
    });
    w.Shift(b::kHips, [=](float p) { return Vec3{0, -0.06f * hit(p), -0.08f * hit(p)}; });
    return w.Done();
}

// The hips' lean and slide share one wave: at -1 they are tipped back 24 and slid 0.14 back, at +1
// only 12 and 0.06. The upper arms move 15 degrees in opposite directions for the hand over hand,
// while the legs are fixed as a brace.
ClipRef Tug(const Skeleton& s) {
    ClipWriter w(s, "Tug", 0.8f, true, 16);
    // Leaning back on a rope held in front, heaving hand over hand, heels dug in.
    w.Turn(b::kHips, [](float p) { return Vec3{-18 + 6 * Wave(p), 0, 0}; });
    w.Shift(b::kHips, [](float p) { return Vec3{0, -0.12f, -0.1f + 0.04f * Wave(p)}; });
    w.Turn(b::kSpine, [](float p) { return Vec3{-5 - 4 * Wave(p), 0, 0}; });
    w.Turn(b::kHead, [](float) { return Vec3{15, 0, 0}; });
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-75 - 15 * Wave(p), 0, -10}; });
    w.Turn(b::kLeftUpperArm, [](float p) { return Vec3{-75 + 15 * Wave(p), 0, 10}; });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float p) {
        return Vec3{-40 - 20 * Wave(p), 0, 0};
    });
    w.Turn(b::kLeftUpperLeg, [](float) { return Vec3{-45, 0, 0}; });
    w.Turn(b::kRightUpperLeg, [](float) { return Vec3{5, 0, 0}; });
    w.Turn(b::kLeftLowerLeg, [](float) { return Vec3{15, 0, 0}; });
    w.Turn(b::kRightLowerLeg, [](float) { return Vec3{55, 0, 0}; });
    w.Turn(b::kLeftFoot, [](float) { return Vec3{-20, 0, 0}; });
    return w.Done();
}

ClipRef Sit(const Skeleton& s) {
    ClipWriter w(s, "Sit", 1.6f, true, 16);
    // Astride a seat, hands forward on a pole, bobbing with the ride.
    w.Shift(b::kHips, [](float p) { return Vec3{0, -0.3f + 0.02f * Wave(p), 0}; });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [](float) { return Vec3{-80, 0, 22}; });
    // Thigh -80 and knee 75 nearly cancel, so the shins hang close to upright.
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [](float) { return Vec3{75, 0, 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float p) {
        return Vec3{-70 + 5 * Wave(p), 0, 8};
    });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-30, 0, 0}; });
    // The phase of 0.2 keeps the head's sway out of step with the hips and arms, as if it followed
    // the ride a little apart.
    w.Turn(b::kHead, [](float p) { return Vec3{-5, 0, 6 * Wave(p, 1, 0.2f)}; });
    return w.Done();
}

// Carry: the arms only; the legs come from whatever the body does.
ClipRef HoldDown(const Skeleton& s) {
    ClipWriter w(s, "HoldDown", 1.0f, true, 4);
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float) { return Vec3{-45, 0, 12}; });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-50, 0, 0}; });
    return w.Done();
}

ClipRef HoldUp(const Skeleton& s) {
    ClipWriter w(s, "HoldUp", 1.0f, true, 8);
    // A parcel held high over the head in both hands, jiggling.
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float p) {
        return Vec3{-20, 0, 160 + 4 * Wave(p, 2)};
    });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{0, 0, 35}; });
    return w.Done();
}

// One pose for three uses, told apart by two angles in degrees: stride is how far each thigh
// swings around -10 and how much further the knee bends, and lean tips the spine. With stride 22
// and lean 32 the thighs run from -32 to 12, the knees from 15 to 37, the head is at -25.6 and the
// arms at -96.
ClipRef PushPose(const Skeleton& s, const char* name, float length, float stride, float lean) {
    ClipWriter w(s, name, length, true, 16);
    // Leaning into something in front, both hands on it, legs driving.
    w.Turn(b::kSpine, [=](float) { return Vec3{lean, 0, 0}; });
    // Takes back four fifths of the lean, so the face looks ahead and not at the floor.
    w.Turn(b::kHead, [=](float) { return Vec3{-lean * 0.8f, 0, 0}; });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float) {
        return Vec3{-80 - lean * 0.5f, 0, 10};
    });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-35, 0, 0}; });
    w.Turn(b::kLeftUpperLeg, [=](float p) { return Vec3{-10 - stride * Wave(p), 0, 0}; });
    w.Turn(b::kRightUpperLeg, [=](float p) { return Vec3{-10 + stride * Wave(p), 0, 0}; });
    w.Turn(b::kLeftLowerLeg, [=](float p) {
        return Vec3{15 + stride * std::max(0.0f, -Wave(p, 1, 0.1f)), 0, 0};
    });
    w.Turn(b::kRightLowerLeg, [=](float p) {
        return Vec3{15 + stride * std::max(0.0f, Wave(p, 1, 0.1f)), 0, 0};
    });
    w.Shift(b::kHips, [=](float p) { return Vec3{0, -0.05f + 0.015f * Wave(p, 2), -0.06f}; });
    return w.Done();
}

// side and forward are weights that mix a sideways and a forward fall. (0, 1) is purely forward
// and (1, 0) purely sideways; (-1, 0.3) goes to the other side with some pitch, 80 * 0.3 = 24
// degrees.
ClipRef Falldown(const Skeleton& s, const char* name, float side, float forward) {
    ClipWriter w(s, name, 1.6f, false, 24);
    // Tripped over: down on the floor for a moment, then scrambling up again.
    auto down = [](float p) { return Hold(0, 0.25f, 0.6f, 0.95f, p); };
    w.Shift(b::kHips, [=](float p) {
        return Vec3{0.25f * side * down(p), -0.58f * down(p), 0.3f * forward * down(p)};
    });
    w.Turn(b::kHips, [=](float p) {
        return Vec3{80 * forward * down(p), 0, -70 * side * down(p)};
    });
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
        return Vec3{-80 * down(p), 0, 8 + 50 * down(p)};
    });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [=](float p) {
        // The thighs tuck less the more the fall is forward: not at all at 1, by 21 degrees at 0.3
        // and by the full 30 at 0, so that a forward fall lies flat.
        return Vec3{-30 * down(p) * (1 - forward), 0, 10 * down(p)};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [=](float p) {
        return Vec3{40 * down(p), 0, 0};
    });
    w.Turn(b::kHead, [=](float p) {
        return Vec3{-30 * forward * down(p), 0, 12 * Wave(p, 3) * down(p)};
    });
    return w.Done();
}

ClipRef RpsAction(const Skeleton& s) {
    ClipWriter w(s, "ActionRPS", 1.4f, false, 28);
    // The fist shaken three times, then the hand thrown out flat and held.
    auto shake = [](float p) {
        return p < 0.65f ? 0.5f + 0.5f * std::cos(2 * kPi * 3 * p / 0.65f) : 0.0f;
    };
    // There is no ease back, so from 0.72 to the end the hand is held out: elbow opened from -90
    // to -20 and wrist turned by -20.
    auto thrown = [](float p) { return Ease(0.62f, 0.72f, p); };
    w.Turn(b::kRightUpperArm, [=](float p) {
        return Vec3{-40 - 40 * shake(p) - 40 * thrown(p), 0, 15};
    });
    w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-90 + 70 * thrown(p), 0, 0}; });
    w.Turn(b::kRightHand, [=](float p) { return Vec3{0, 0, -20 * thrown(p)}; });
    w.Turn(b::kLeftUpperArm, [](float) { return Vec3{5, 0, -25}; });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-90, 0, 0}; });
    w.Turn(b::kSpine, [=](float p) { return Vec3{5 + 6 * shake(p) + 6 * thrown(p), 0, 0}; });
    w.Turn(b::kHead, [=](float p) { return Vec3{-4 * shake(p), 0, 0}; });
    w.Shift(b::kHips, [=](float p) { return Vec3{0, -0.02f * shake(p), 0}; });
    return w.Done();
}

// The tremble comes from mixing 3, 4 and 5 cycles in half a second, which keeps the arms, body and
// head from shaking as one. The counts must stay whole for the loop to close.
ClipRef RpsHorror(const Skeleton& s) {
    ClipWriter w(s, "RPSHorror", 0.5f, true, 10);
    // Cowering, hands on the cheeks, knees knocking, trembling.
    w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float p) {
        return Vec3{-60, 0, -15 + 2 * Wave(p, 3)};
    });
    w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [](float) { return Vec3{-130, 0, 0}; });
    w.Turn(b::kSpine, [](float p) { return Vec3{-8, 0, 2 * Wave(p, 4)}; });
    w.Turn(b::kHead, [](float p) { return Vec3{-10, 3 * Wave(p, 5), 0}; });
    w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [](float p) {
        return Vec3{-15, 0, -6 + 3 * Wave(p, 4)};
    });
    w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [](float) { return Vec3{30, 0, 0}; });
    w.Shift(b::kHips, [](float p) { return Vec3{0.006f * Wave(p, 4), -0.08f, -0.04f}; });
    return w.Done();
}

// Stances of the combat layer: the upper body, by weapon.
ClipRef Stance(const Skeleton& s, const char* name, Vec3 rightUpper, Vec3 rightLower,
               Vec3 leftUpper, Vec3 leftLower) {
    ClipWriter w(s, name, 1.2f, true, 8);
    // A sway of 3 degrees keeps the stance alive. The left arm runs at a phase of 0.3, so the arms
    // don't move in step. The hips and legs are not keyed here, which leaves them to the layer
    // below.
    w.Turn(b::kRightUpperArm, [=](float p) { return rightUpper + Vec3{3 * Wave(p), 0, 0}; });
    w.Turn(b::kRightLowerArm, [=](float) { return rightLower; });
    w.Turn(b::kLeftUpperArm, [=](float p) { return leftUpper + Vec3{3 * Wave(p, 1, 0.3f), 0, 0}; });
    w.Turn(b::kLeftLowerArm, [=](float) { return leftLower; });
    w.Turn(b::kChest, [](float) { return Vec3{4, 10, 0}; });
    return w.Done();
}

// A swing: wind-up, strike (the hit frame), follow-through, back to the stance.
ClipRef Swing(const Skeleton& s, const char* name, float length, float hit,
              const std::function<void(ClipWriter&, float)>& body) {
    // Length is in seconds, while hit is a fraction of it like p: a punch of 0.5 s with hit 0.4
    // lands at 0.2 s.
    ClipWriter w(s, name, length, false, 20);
    // The body gets the same hit that places the event, so a swing that eases up to it reaches
    // full reach on the damage frame. It must run before Done, as it writes its turns into this
    // writer.
    body(w, hit);
    w.Event(kDealDamageEvent, hit);
    return w.Done();
}

ClipRef Punch(const Skeleton& s) {
    return Swing(s, "AttackPunch", 0.5f, 0.4f, [](ClipWriter& w, float hit) {
        // Full at hit, held for 0.15 more, then drawn back by the end. The second ease runs from
        // hit + 0.15 to 1, so hit must stay under 0.85. The elbow opens from -100 to -5 and the
        // chest turns from 25 to -15 to put the shoulder behind it.
        auto jab = [=](float p) { return Ease(0.15f, hit, p) * (1 - Ease(hit + 0.15f, 1, p)); };
        w.Turn(b::kRightUpperArm, [=](float p) { return Vec3{-45 - 45 * jab(p), 0, 10}; });
        w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-100 + 95 * jab(p), 0, 0}; });
        w.Turn(b::kLeftUpperArm, [](float) { return Vec3{-50, 0, -10}; });
        w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-110, 0, 0}; });
        w.Turn(b::kChest, [=](float p) { return Vec3{6, 25 - 40 * jab(p), 0}; });
    });
}

ClipRef Slash(const Skeleton& s) {
    return Swing(s, "AttackSlash", 0.6f, 0.45f, [](ClipWriter& w, float hit) {
        // A flat sweep from the right shoulder across to the left.
        auto wind = [](float p) { return Hold(0, 0.25f, 0.3f, 0.45f, p); };
        auto sweep = [=](float p) { return Ease(0.25f, hit, p) * (1 - Ease(0.7f, 1, p)); };
        // wind fades out while sweep comes in, so their sum keeps the arm raised near -90 as y
        // crosses from -70 to 70. That makes the blow flat and not a dip between two poses.
        w.Turn(b::kRightUpperArm, [=](float p) {
            return Vec3{-90 * (wind(p) + sweep(p)), -70 * wind(p) + 70 * sweep(p),
                        30 + 50 * wind(p)};
        });
        w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-70 * wind(p) - 10, 0, 0}; });
        w.Turn(b::kLeftUpperArm, [](float) { return Vec3{-30, 0, -20}; });
        w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-90, 0, 0}; });
        w.Turn(b::kChest, [=](float p) { return Vec3{5, 35 * wind(p) - 40 * sweep(p), 0}; });
    });
}

ClipRef Spin(const Skeleton& s) {
    // The hit is not used by the body here: the turn has fixed times and only the event stands at
    // 0.5, partway round.
    return Swing(s, "AttackSpin", 0.8f, 0.5f, [](ClipWriter& w, float) {
        // The whole body spins once with the weapon held out at arm's length.
        w.Turn(b::kHips, [](float p) { return Vec3{0, 360 * Ease(0.1f, 0.85f, p), 0}; });
        w.Shift(b::kHips, [](float p) { return Vec3{0, -0.06f * Hold(0, 0.1f, 0.85f, 1, p), 0}; });
        w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [](float p) {
            return Vec3{-10, 0, 10 + 75 * Hold(0.05f, 0.2f, 0.8f, 1, p)};
        });
        w.TurnBoth(b::kLeftLowerLeg, b::kRightLowerLeg, [](float p) {
            return Vec3{20 * Hold(0, 0.1f, 0.85f, 1, p), 0, 0};
        });
        w.TurnBoth(b::kLeftUpperLeg, b::kRightUpperLeg, [](float p) {
            return Vec3{-10 * Hold(0, 0.1f, 0.85f, 1, p), 0, 8};
        });
    });
}

ClipRef Stab(const Skeleton& s) {
    return Swing(s, "AttackStab", 0.45f, 0.35f, [](ClipWriter& w, float hit) {
        // Reaches full length at the hit, 0.35, and starts back at 0.55. The elbow straightens
        // from -110 to -5 while the chest pitches in from 5 to 17, and the left arm goes back to
        // balance it.
        auto thrust = [=](float p) { return Ease(0.1f, hit, p) * (1 - Ease(hit + 0.2f, 1, p)); };
        w.Turn(b::kRightUpperArm, [=](float p) {
            return Vec3{-30 - 60 * thrust(p), 0, 15 - 10 * thrust(p)};
        });
        w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-110 + 105 * thrust(p), 0, 0}; });
        w.Turn(b::kLeftUpperArm, [=](float p) { return Vec3{-20 + 30 * thrust(p), 0, -15}; });
        w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-60, 0, 0}; });
        w.Turn(b::kChest, [=](float p) {
            return Vec3{5 + 12 * thrust(p), 20 - 30 * thrust(p), 0};
        });
    });
}

ClipRef Smash(const Skeleton& s) {
    return Swing(s, "AttackSmash", 0.8f, 0.55f, [](ClipWriter& w, float hit) {
        // Both hands up over the head and down hard.
        auto up = [](float p) { return Hold(0.05f, 0.35f, 0.4f, 0.55f, p); };
        auto down = [=](float p) { return Ease(0.4f, hit, p) * (1 - Ease(0.75f, 1, p)); };
        w.TurnBoth(b::kLeftUpperArm, b::kRightUpperArm, [=](float p) {
            return Vec3{-60 - 110 * up(p) - 20 * down(p), 0, -10};
        });
        w.TurnBoth(b::kLeftLowerArm, b::kRightLowerArm, [=](float p) {
            return Vec3{-30 + 25 * up(p), 0, 0};
        });
        w.Turn(b::kChest, [=](float p) { return Vec3{-12 * up(p) + 25 * down(p), 0, 0}; });
        w.Turn(b::kHead, [=](float p) { return Vec3{-10 * up(p) + 10 * down(p), 0, 0}; });
    });
}

// Built without Swing, so a parry carries no damage event. The blade is up by a quarter of the
// clip, about 0.11 s, and stays up to 0.6.
ClipRef Block(const Skeleton& s) {
    ClipWriter w(s, "Block", 0.45f, false, 12);
    // A quick parry: the blade swept up across the body and back.
    auto up = [](float p) { return Hold(0, 0.25f, 0.6f, 1, p); };
    w.Turn(b::kRightUpperArm, [=](float p) {
        return Vec3{-40 - 60 * up(p), -40 * up(p), 15 + 30 * up(p)};
    });
    w.Turn(b::kRightLowerArm, [=](float p) { return Vec3{-60 - 40 * up(p), 0, 0}; });
    w.Turn(b::kLeftUpperArm, [](float) { return Vec3{-30, 0, -20}; });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-90, 0, 0}; });
    w.Turn(b::kChest, [=](float p) { return Vec3{-5 * up(p), -30 * up(p), 0}; });
    return w.Done();
}

// The guard's: a rifle held across the chest at ease, or raised to the eye kneeling.
ClipRef RifleIdle(const Skeleton& s) {
    ClipWriter w(s, "RifleIdle", 2.4f, true, 12);
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-25, 0, 10 + Wave(p)}; });
    w.Turn(b::kRightLowerArm, [](float) { return Vec3{-95, 0, 0}; });
    // Both arms add the same wave with the same sign, so the hands drift to the same side together
    // and seem to hold one rifle.
    w.Turn(b::kLeftUpperArm, [](float p) { return Vec3{-35, 0, -15 + Wave(p)}; });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-105, 0, -25}; });
    w.Shift(b::kChest, [](float p) { return Vec3{0, 0.006f * Wave(p), 0}; });
    return w.Done();
}

ClipRef SniperIdle(const Skeleton& s) {
    ClipWriter w(s, "SniperIdle", 2.4f, true, 12);
    w.Shift(b::kHips, [](float) { return Vec3{0, -0.3f, 0}; });
    // The front leg's -85 and 85 cancel, leaving the shin upright with the foot planted. The back
    // leg's 5 and 95 add up to 100, laying the shin along the floor. The hips' drop of 0.3 belongs
    // to these angles: change one and the feet leave the ground.
    w.Turn(b::kLeftUpperLeg, [](float) { return Vec3{-85, 0, 0}; });
    w.Turn(b::kLeftLowerLeg, [](float) { return Vec3{85, 0, 0}; });
    w.Turn(b::kRightUpperLeg, [](float) { return Vec3{5, 0, 0}; });
    w.Turn(b::kRightLowerLeg, [](float) { return Vec3{95, 0, 0}; });
    w.Turn(b::kRightUpperArm, [](float p) { return Vec3{-70 + Wave(p), 0, 35}; });
    w.Turn(b::kRightLowerArm, [](float) { return Vec3{-70, 0, 0}; });
    w.Turn(b::kLeftUpperArm, [](float p) { return Vec3{-85 + Wave(p), 0, -5}; });
    w.Turn(b::kLeftLowerArm, [](float) { return Vec3{-10, 0, 0}; });
    w.Turn(b::kHead, [](float) { return Vec3{5, 8, 0}; });
    return w.Done();
}

// Makes a new clip and leaves the given pose untouched. The pose must already be built, as it is
// read straight through the pointer.
ClipRef Recoil(const Skeleton& s, const ClipRef& pose, const char* name) {
    // The pose, kicked back by the shot and settling.
    auto clip = std::make_shared<engine::AnimationClip>(name, 0.5f, false);
    for (const engine::BoneTrack& t : pose->tracks()) {
        for (const auto& k : t.position) clip->AddPositionKey(t.bone, 0, k.value);
        // Only the first rotation is taken, so the pose's idle sway is frozen during the shot. The
        // check is needed because a track may hold positions alone, and front() on an empty list
        // is undefined.
        if (!t.rotation.empty()) clip->AddRotationKey(t.bone, 0, t.rotation.front().value);
    }
    const engine::AnimationClip& base = *pose;
    // The names go on as plain C strings, so the bone constants must end in a null character.
    for (const char* bone : {b::kRightUpperArm.data(), b::kLeftUpperArm.data(), b::kChest.data()}) {
        const engine::BoneTrack* t = base.FindTrack(bone);
        // A bone the pose doesn't turn jolts from its bind rotation instead. This is the chest's
        // case, since neither rifle pose turns it. The bone must exist in the skeleton, as the
        // index found is used unchecked.
        const engine::Quat rest = t && !t->rotation.empty()
                                      ? t->rotation.front().value
                                      : s.bone(s.FindBone(bone)).bind.rotation;
        for (int k = 0; k <= 10; ++k) {
            const float p = k / 10.0f;
            // Sampled at steps of 0.1, so the kick is 0 at k = 0, full at k = 1 (0.05 s) and then
            // settles to 0 at k = 10. The rise is shorter than a step, so making it faster would
            // not show.
            const float jolt = Ease(0, 0.08f, p) * (1 - Ease(0.1f, 1, p));
            // The factor 0.5 is the clip's length in seconds and must follow it. Multiplying onto
            // rest makes the 14 degree kick relative to the held pose, so the last key gives that
            // pose back exactly.
            clip->AddRotationKey(bone, p * 0.5f, rest * engine::Euler(Vec3{-14 * jolt, 0, 0}));
        }
    }
    return clip;
}

ContestantClips MakeClips() {
    const Skeleton& s = *HumanoidSkeleton();
    const HumanoidClips& first = SharedHumanoidClips();
    ContestantClips c;
    // Taken from the shared first set, not built again: the pointers refer to the same clips.
    c.idle = first.idle;
    c.walk = Walk(s);
    c.run = first.run;
    c.jump = first.jump;
    c.fall = first.fall;
    c.climb = Climb(s);
    // The place in the array is the number the graph picks by, so reordering changes which death
    // or dance is shown. The first clip of clips.h takes place 0 in both arrays.
    c.deaths = {first.death, DeathForward(s), DeathSpin(s), DeathKnees(s), DeathBlownBack(s)};
    c.wins = {first.victory, WinJacks(s), WinSpin(s), WinPump(s), WinChicken(s)};
    c.falldowns = {Falldown(s, "FalldownForward", 0, 1), Falldown(s, "FalldownSide", 1, 0),
                   Falldown(s, "FalldownOther", -1, 0.3f)};
    c.revive = Revive(s);
    c.knockback = Knockback(s);
    c.tug = Tug(s);
    c.sit = Sit(s);
    c.holdDown = HoldDown(s);
    c.holdUp = HoldUp(s);
    // The same pose with different numbers: a stride of 3 barely shifts the legs for standing
    // against something, 22 with the deepest lean is the slow heavy push, and 30 over a shorter
    // 0.8 s is the walk.
    c.pushIdle = PushPose(s, "PushIdle", 1.2f, 3, 22);
    c.pushHeavy = PushPose(s, "PushHeavy", 1.3f, 22, 32);
    c.pushWalk = PushPose(s, "PushWalk", 0.8f, 30, 18);
    c.rpsAction = RpsAction(s);
    c.rpsHorror = RpsHorror(s);
    // The weapon order here must match that of the attacks below, since both are picked by the
    // same weapon number.
    c.stances = {Stance(s, "StanceFists", {-50, 0, 10}, {-110, 0, 0}, {-55, 0, -10}, {-115, 0, 0}),
                 Stance(s, "StanceSlash", {-35, 0, 20}, {-60, 0, 0}, {-25, 0, -15}, {-80, 0, 0}),
                 Stance(s, "StanceSpin", {-20, 0, 25}, {-40, 0, 0}, {-20, 0, -25}, {-40, 0, 0}),
                 Stance(s, "StanceStab", {-25, 0, 15}, {-100, 0, 0}, {-45, 0, -10}, {-90, 0, 0}),
                 Stance(s, "StanceSmash", {-60, 0, 5}, {-50, 0, 0}, {-60, 0, -5}, {-50, 0, 0})};
    c.attacks = {Punch(s), Slash(s), Spin(s), Stab(s), Smash(s)};
    c.block = Block(s);
    c.rifleIdle = RifleIdle(s);
    c.sniperIdle = SniperIdle(s);
    // The two shots must come after the idle poses above, because Recoil reads their finished
    // tracks.
    c.rifleShot = Recoil(s, c.rifleIdle, "RifleShot");
    c.sniperShot = Recoil(s, c.sniperIdle, "SniperShot");
    c.empty = std::make_shared<engine::AnimationClip>("Empty", 1.0f, true);
    return c;
}

}  // namespace

// The set is built on the first call, which therefore takes the cost of every clip; later calls
// return the same object, so the reference can be kept. If several threads call at once, the
// language lets one build it while the others wait.
const ContestantClips& SharedContestantClips() {
    static const ContestantClips s_clips = MakeClips();
    return s_clips;
}

}  // namespace content

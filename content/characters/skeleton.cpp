/*
 * Builds the humanoid skeleton once, from the hips up the trunk and then out along the limbs, and
 * hands the same instance to every caller. Bones name their parents, and each parent is added
 * before its children. Offsets are in metres from the parent, so heights add up along a chain.
 */
#include "content/characters/skeleton.h"

namespace content {

namespace {

using engine::Vec3;

// Side is -1 or 1 and mirrors only the x offsets. The shoulder sits at 1.06 + 0.14 = 1.20, the
// elbow at 1.00 and the hand at 0.82, straight below the upper arm's start.
void AddArm(engine::Skeleton& s, float side, std::string_view shoulder, std::string_view upper,
            std::string_view lower, std::string_view hand) {
    s.AddBone(std::string(shoulder), bones::kChest, Vec3{0.10f * side, 0.14f, 0});
    s.AddBone(std::string(upper), shoulder, Vec3{0.10f * side, 0, 0});
    s.AddBone(std::string(lower), upper, Vec3{0, -0.20f, 0});
    s.AddBone(std::string(hand), lower, Vec3{0, -0.18f, 0});
}

void AddLeg(engine::Skeleton& s, float side, std::string_view upper, std::string_view lower,
            std::string_view foot) {
    // From hips at 0.78 the leg starts at 0.74, the knee is at 0.42 and the ankle at 0.08.
    // Changing a length here without kHumanoidHipHeight lifts the soles off the ground or sinks
    // them.
    s.AddBone(std::string(upper), bones::kHips, Vec3{0.10f * side, -0.04f, 0});
    s.AddBone(std::string(lower), upper, Vec3{0, -0.32f, 0});
    s.AddBone(std::string(foot), lower, Vec3{0, -0.34f, 0});  // the ankle, 8 cm up
}

std::shared_ptr<const engine::Skeleton> MakeHumanoidSkeleton() {
    auto s = std::make_shared<engine::Skeleton>();
    s->AddBone(std::string(bones::kHips), -1, Vec3{0, kHumanoidHipHeight, 0});
    // Up the trunk: spine 0.88, chest 1.06, neck 1.26, head 1.34; the hat point then lands on
    // kHumanoidHeight, 1.80.
    s->AddBone(std::string(bones::kSpine), bones::kHips, Vec3{0, 0.10f, 0});
    s->AddBone(std::string(bones::kChest), bones::kSpine, Vec3{0, 0.18f, 0});
    s->AddBone(std::string(bones::kNeck), bones::kChest, Vec3{0, 0.20f, 0});
    s->AddBone(std::string(bones::kHead), bones::kNeck, Vec3{0, 0.08f, 0});  // the head's base
    // Left is -x for a figure facing +z.
    AddArm(*s, -1, bones::kLeftShoulder, bones::kLeftUpperArm, bones::kLeftLowerArm,
           bones::kLeftHand);
    AddArm(*s, 1, bones::kRightShoulder, bones::kRightUpperArm, bones::kRightLowerArm,
           bones::kRightHand);
    AddLeg(*s, -1, bones::kLeftUpperLeg, bones::kLeftLowerLeg, bones::kLeftFoot);
    AddLeg(*s, 1, bones::kRightUpperLeg, bones::kRightLowerLeg, bones::kRightFoot);

    // The head is 0.46 high above its base at 1.34.
    s->AddAttachmentPoint(std::string(attachments::kHat), bones::kHead, Vec3{0, 0.46f, 0});
    s->AddAttachmentPoint(std::string(attachments::kBack), bones::kChest, Vec3{0, 0.04f, -0.15f});
    s->AddAttachmentPoint(std::string(attachments::kLeftHandGrip), bones::kLeftHand,
                          Vec3{0, -0.05f, 0.02f});
    s->AddAttachmentPoint(std::string(attachments::kRightHandGrip), bones::kRightHand,
                          Vec3{0, -0.05f, 0.02f});
    return s;
}

}  // namespace

const std::shared_ptr<const engine::Skeleton>& HumanoidSkeleton() {
    // A function-local static is built on the first call, and its initialisation is thread-safe.
    static const std::shared_ptr<const engine::Skeleton> s_skeleton = MakeHumanoidSkeleton();
    return s_skeleton;
}

}  // namespace content

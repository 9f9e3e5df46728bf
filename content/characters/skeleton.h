// The contestants' one skeleton: about 1.8 high from the soles to the top of the big head,
// standing at the model object's origin and facing +z, arms hanging. Every skin and every
// contestant clip is made for it.
#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/skeleton.h"

namespace content {

namespace bones {
inline constexpr std::string_view kHips = "Hips";
inline constexpr std::string_view kSpine = "Spine";
inline constexpr std::string_view kChest = "Chest";
inline constexpr std::string_view kNeck = "Neck";
inline constexpr std::string_view kHead = "Head";
inline constexpr std::string_view kLeftShoulder = "LeftShoulder";
inline constexpr std::string_view kLeftUpperArm = "LeftUpperArm";
inline constexpr std::string_view kLeftLowerArm = "LeftLowerArm";
inline constexpr std::string_view kLeftHand = "LeftHand";
inline constexpr std::string_view kRightShoulder = "RightShoulder";
inline constexpr std::string_view kRightUpperArm = "RightUpperArm";
inline constexpr std::string_view kRightLowerArm = "RightLowerArm";
inline constexpr std::string_view kRightHand = "RightHand";
inline constexpr std::string_view kLeftUpperLeg = "LeftUpperLeg";
inline constexpr std::string_view kLeftLowerLeg = "LeftLowerLeg";
inline constexpr std::string_view kLeftFoot = "LeftFoot";
inline constexpr std::string_view kRightUpperLeg = "RightUpperLeg";
inline constexpr std::string_view kRightLowerLeg = "RightLowerLeg";
inline constexpr std::string_view kRightFoot = "RightFoot";
}  // namespace bones

// Where worn and held things go.
namespace attachments {
inline constexpr std::string_view kHat = "Hat";                      // on top of the head
inline constexpr std::string_view kBack = "Back";                    // packs, a wind-up key
inline constexpr std::string_view kLeftHandGrip = "LeftHandGrip";    // in the closed left hand
inline constexpr std::string_view kRightHandGrip = "RightHandGrip";  // weapons
}  // namespace attachments

inline constexpr float kHumanoidHeight = 1.8f;      // metres, soles to the top of the head
inline constexpr float kHumanoidHipHeight = 0.78f;  // metres

// Made once and shared.
const std::shared_ptr<const engine::Skeleton>& HumanoidSkeleton();

}  // namespace content

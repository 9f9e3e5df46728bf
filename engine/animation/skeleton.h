// A skeleton's shape, shared by every figure that uses it: named bones with their parents and
// bind poses, and named attachment points (a grip in a hand, a spot on the head) fixed to bones.
// A Rig builds it as real transforms under a model object.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/bone_pose.h"
#include "engine/core/maths.h"

namespace engine {

struct Bone {
    std::string name;
    int parent = -1;  // index of the parent bone; -1 for a root under the model object
    BonePose bind;    // local pose under the parent
};

struct AttachmentPoint {
    std::string name;
    int bone = 0;
    Vec3 position{0};  // under the bone
    Quat rotation{1, 0, 0, 0};
};

class Skeleton {
public:
    // Adds a bone and returns its index. A parent comes before its children, so bone order is
    // also a safe order to walk the tree from the root; names are unique. Throws otherwise.
    int AddBone(std::string name, int parent, Vec3 position, Quat rotation = kIdentity,
                Vec3 scale = Vec3{1});
    int AddBone(std::string name, std::string_view parent, Vec3 position, Quat rotation = kIdentity,
                Vec3 scale = Vec3{1});
    // Throws on an unknown bone or a repeated name.
    void AddAttachmentPoint(std::string name, std::string_view bone, Vec3 position,
                            Quat rotation = kIdentity);

    std::span<const Bone> bones() const { return m_bones; }
    int boneCount() const { return static_cast<int>(m_bones.size()); }
    const Bone& bone(int index) const { return m_bones.at(static_cast<size_t>(index)); }
    std::span<const AttachmentPoint> attachmentPoints() const { return m_attachments; }

    // -1 when there is no such bone or point.
    int FindBone(std::string_view name) const;
    int FindAttachmentPoint(std::string_view name) const;
    // True when bone is ancestor itself or lies below it.
    bool IsInSubtree(int bone, int ancestor) const;

    // The bind pose in the model object's space, and its inverse (what skinning multiplies by).
    const Mat4& bindModelMatrix(int bone) const {
        return m_bindModel.at(static_cast<size_t>(bone));
    }
    const Mat4& inverseBindMatrix(int bone) const {
        return m_inverseBind.at(static_cast<size_t>(bone));
    }

private:
    std::vector<Bone> m_bones;
    std::vector<AttachmentPoint> m_attachments;
    std::vector<Mat4> m_bindModel;
    std::vector<Mat4> m_inverseBind;
};

}  // namespace engine

/*
 * Builds up a skeleton bone by bone and answers lookups on it. The AddBone that takes a parent's
 * name hands over to the one that takes an index, which checks the input and appends to three
 * arrays sharing one index: the bone, its bind matrix in model space and that matrix's inverse.
 * Names are found by a linear search.
 */
#include "engine/animation/skeleton.h"

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

int Skeleton::AddBone(std::string name, int parent, Vec3 position, Quat rotation, Vec3 scale) {
    // The new bone's index will be boneCount(), so this also stops a bone from being its own
    // parent.
    if (parent < -1 || parent >= boneCount())
        throw std::invalid_argument(
            fmt::format("bone '{}': parent {} is not an earlier bone", name, parent));
    if (FindBone(name) >= 0)
        throw std::invalid_argument(fmt::format("bone '{}' is already in the skeleton", name));
    const BonePose bind{position, glm::normalize(rotation), scale};
    const Mat4 local = Trs(bind.position, bind.rotation, bind.scale);
    // The parent's matrix is already complete: with no rotation or scale, a parent at height 1 and
    // a child 0.5 above it give 1.5.
    m_bindModel.push_back(parent < 0 ? local : m_bindModel[static_cast<size_t>(parent)] * local);
    m_inverseBind.push_back(glm::inverse(m_bindModel.back()));
    m_bones.push_back(Bone{std::move(name), parent, bind});
    return boneCount() - 1;
}

int Skeleton::AddBone(std::string name, std::string_view parent, Vec3 position, Quat rotation,
                      Vec3 scale) {
    const int p = FindBone(parent);
    if (p < 0)
        throw std::invalid_argument(fmt::format("bone '{}': no parent bone '{}'", name, parent));
    return AddBone(std::move(name), p, position, rotation, scale);
}

void Skeleton::AddAttachmentPoint(std::string name, std::string_view bone, Vec3 position,
                                  Quat rotation) {
    const int b = FindBone(bone);
    if (b < 0)
        throw std::invalid_argument(fmt::format("attachment point '{}': no bone '{}'", name, bone));
    if (FindAttachmentPoint(name) >= 0)
        throw std::invalid_argument(
            fmt::format("attachment point '{}' is already in the skeleton", name));
    m_attachments.push_back(
        AttachmentPoint{std::move(name), b, position, glm::normalize(rotation)});
}

int Skeleton::FindBone(std::string_view name) const {
    for (size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int Skeleton::FindAttachmentPoint(std::string_view name) const {
    for (size_t i = 0; i < m_attachments.size(); ++i)
        if (m_attachments[i].name == name) return static_cast<int>(i);
    return -1;
}

bool Skeleton::IsInSubtree(int bone, int ancestor) const {
    // Parent indices fall at each step, so the walk ends at a root's -1; a negative bone gives
    // false.
    for (int b = bone; b >= 0; b = m_bones.at(static_cast<size_t>(b)).parent)
        if (b == ancestor) return true;
    return false;
}

}  // namespace engine

// A skeleton made real under a model object: one child object per bone, each bone's transform
// under its parent bone, and one object per attachment point under its bone. Anything that a
// figure holds or wears is simply made a child of a bone or of an attachment point.
//
//   Rig& rig = Rig::Build(model, HumanoidSkeleton());
//   sword.transform().SetParent(rig.attachmentPoint("RightHandGrip"), false);
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {

class Rig final : public Component {
public:
    // Builds the bone and attachment objects under model, in bind pose, and adds the Rig that
    // knows them. Throws when model already has a Rig.
    static Rig& Build(GameObject& model, std::shared_ptr<const Skeleton> skeleton);

    const Skeleton& skeleton() const { return *m_skeleton; }
    const std::shared_ptr<const Skeleton>& sharedSkeleton() const { return m_skeleton; }
    int boneCount() const { return static_cast<int>(m_bones.size()); }

    // nullptr when the bone's object has been destroyed, or for an unknown name.
    Transform* bone(int index) const { return m_bones.at(static_cast<size_t>(index)).Get(); }
    Transform* FindBone(std::string_view name) const;
    Transform* attachmentPoint(std::string_view name) const;

    // Puts every bone back in its bind pose.
    void ResetToBindPose();

private:
    std::shared_ptr<const Skeleton> m_skeleton;
    std::vector<Ref<Transform>> m_bones;
    std::vector<Ref<Transform>> m_attachments;
};

}  // namespace engine

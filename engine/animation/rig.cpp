/*
 * Turns a skeleton into live objects: Build creates one child object per bone and per attachment
 * point in bind pose, then adds the component that keeps references to them. Lookups turn a name
 * into an index in the skeleton and that index into a stored reference, so both lists must keep
 * the skeleton's order.
 */
#include "engine/animation/rig.h"

#include <stdexcept>

#include "engine/scene/world.h"

namespace engine {

Rig& Rig::Build(GameObject& model, std::shared_ptr<const Skeleton> skeleton) {
    if (!skeleton) throw std::invalid_argument("Rig::Build needs a skeleton");
    if (model.GetComponent<Rig>())
        throw std::logic_error("'" + model.name() + "' already has a rig");
    World& world = model.world();
    std::vector<Ref<Transform>> bones;
    bones.reserve(skeleton->bones().size());
    for (const Bone& b : skeleton->bones()) {
        // The skeleton holds a parent before its children, so the parent's object is already in
        // bones; a root, with parent -1, goes under the model itself.
        Transform* parent =
            b.parent < 0 ? &model.transform() : bones[static_cast<size_t>(b.parent)].Get();
        Transform& t = world.CreateObject(b.name, parent).transform();
        t.SetLocalPose(b.bind.position, b.bind.rotation);
        t.SetLocalScale(b.bind.scale);
        bones.emplace_back(&t);
    }
    std::vector<Ref<Transform>> attachments;
    attachments.reserve(skeleton->attachmentPoints().size());
    for (const AttachmentPoint& a : skeleton->attachmentPoints()) {
        Transform& t =
            world.CreateObject(a.name, bones[static_cast<size_t>(a.bone)].Get()).transform();
        t.SetLocalPose(a.position, a.rotation);
        attachments.emplace_back(&t);
    }
    Rig& rig = model.AddComponent<Rig>();
    // Moved only now because both loops above read the skeleton; FindBone and ResetToBindPose need
    // it set.
    rig.m_skeleton = std::move(skeleton);
    rig.m_bones = std::move(bones);
    rig.m_attachments = std::move(attachments);
    return rig;
}

Transform* Rig::FindBone(std::string_view name) const {
    const int i = m_skeleton->FindBone(name);
    return i < 0 ? nullptr : bone(i);
}

Transform* Rig::attachmentPoint(std::string_view name) const {
    const int i = m_skeleton->FindAttachmentPoint(name);
    return i < 0 ? nullptr : m_attachments[static_cast<size_t>(i)].Get();
}

void Rig::ResetToBindPose() {
    for (int i = 0; i < boneCount(); ++i)
        if (Transform* t = bone(i)) {
            const BonePose& b = m_skeleton->bone(i).bind;
            t->SetLocalPose(b.position, b.rotation);
            t->SetLocalScale(b.scale);
        }
}

}  // namespace engine

// Where an object is: a local pose under its parent, with the world matrix cached until
// something above it moves. Every object has exactly one, as its first component.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/maths.h"
#include "engine/scene/component.h"

namespace engine {

class Transform final : public Component {
public:
    Vec3 localPosition() const { return m_localPosition; }
    Quat localRotation() const { return m_localRotation; }
    Vec3 localScale() const { return m_localScale; }
    Vec3 localEulerAngles() const { return EulerAngles(m_localRotation); }
    void SetLocalPosition(Vec3 p);
    void SetLocalRotation(Quat r);
    void SetLocalScale(Vec3 s);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalPose(Vec3 p, Quat r);

    Vec3 position() const { return Vec3(localToWorld()[3]); }
    Quat rotation() const;
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    // World scale along the object's own axes, sign taken from the local scales above it.
    Vec3 lossyScale() const;
    void SetPosition(Vec3 p);
    void SetRotation(Quat r);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPositionAndRotation(Vec3 p, Quat r);

    Vec3 forward() const { return rotation() * axis::kForward; }
    Vec3 right() const { return rotation() * axis::kRight; }
    Vec3 up() const { return rotation() * axis::kUp; }
    void SetForward(Vec3 f) { SetRotation(LookRotation(f)); }

    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 TransformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
    Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
    Vec3 TransformVector(Vec3 v) const { return Vec3(localToWorld() * Vec4(v, 0)); }
    Vec3 InverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
    Vec3 InverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

    void Translate(Vec3 delta, bool worldSpace = false);
    void Rotate(Vec3 eulerDegrees, bool worldSpace = false);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 worldPoint, Vec3 up = axis::kUp);

    Transform* parent() const { return m_parent; }
    Transform* root();
    // worldPositionStays keeps the world pose (the local pose then changes).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::span<Transform* const> children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform& GetChild(int index) const;          // throws on a bad index
    Transform* Find(std::string_view path) const;  // "Arm/Hand"
    bool IsChildOf(const Transform& ancestor) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Goes up whenever this transform or one above it changes; consumers compare it with the
    // value they saw last.
    uint64_t version() const { return m_version; }
    // The newest version given to any transform: it stands while no transform anywhere changes.
    static uint64_t latestVersion();

    // Sets the local poses (position, rotation, scale) of many transforms at once, as one
    // SetLocalPose and SetLocalScale each would, null entries skipped. Every transform that
    // changes gets a new version, as do those below it, but a changed subtree is walked only
    // from its highest changed transform when parents come before their children: for writers
    // of whole hierarchies, such as a skeleton.
    template <class Pose>
    static void SetLocalPoses(std::span<Transform* const> transforms, std::span<const Pose> poses);

private:
    friend class GameObject;
    friend class World;
    void MarkDirty();
    void SetLocal(Vec3 position, Quat rotation, Vec3 scale);  // marks dirty when anything changed
    std::vector<Transform*>& SiblingList();

    // What posing and marking a subtree dirty touch come first, the cached matrix last, so
    // that writing a skeleton's bones touches as few cache lines as it can.
    Vec3 m_localPosition{0};
    Quat m_localRotation{1, 0, 0, 0};
    Vec3 m_localScale{1};
    mutable bool m_dirty = true;
    bool m_posing = false;  // changed in the SetLocalPoses under way
    uint64_t m_version = 0;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Mat4 m_world{1};
};

template <class Pose>
void Transform::SetLocalPoses(std::span<Transform* const> transforms, std::span<const Pose> poses) {
    const size_t n = std::min(transforms.size(), poses.size());
    for (size_t i = 0; i < n; ++i) {
        Transform* t = transforms[i];
        if (!t) continue;
        const Pose& p = poses[i];
        const Quat r = glm::normalize(p.rotation);
        if (t->m_localPosition != p.position || t->m_localRotation != r) {
            t->m_localPosition = p.position;
            t->m_localRotation = r;
            t->m_posing = true;
        }
        if (t->m_localScale != p.scale) {
            t->m_localScale = p.scale;
            t->m_posing = true;
        }
    }
    // Versions only go up: one newer than the start was given in this walk, by a changed
    // transform above (parents come first in a skeleton, so the walk meets them first).
    const uint64_t start = latestVersion();
    for (size_t i = 0; i < n; ++i) {
        Transform* t = transforms[i];
        if (!t || !t->m_posing) continue;
        t->m_posing = false;
        if (t->m_version <= start) t->MarkDirty();
    }
}

}  // namespace engine

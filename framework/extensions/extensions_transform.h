// Helpers on transforms: setting or moving single coordinates of the world or local position,
// scales, single Euler angles, and walking, sorting, activating and destroying the children.
// Each setter reads the current value, changes the named components and writes it back.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace DIderazodu {

// The public methods are mostly thin wrappers that name the axes; the work is in a few private
// helpers, which take an axis as 0 for x, 1 for y and 2 for z. World and local variants differ in
// which position or angles they read and write back.
struct ExtensionsTransform {
    using Transform = engine::Transform;
    using Vec3 = engine::Vec3;

    static void SetX(Transform& t, float x) { Set(t, 0, x); }
    static void SetY(Transform& t, float y) { Set(t, 1, y); }
    static void SetZ(Transform& t, float z) { Set(t, 2, z); }
    // Both coordinates go through one read and one write, so the transform never stands at a
    // half-changed position.
    static void SetXY(Transform& t, float x, float y) { Set(t, 0, x, 1, y); }
    static void SetXZ(Transform& t, float x, float z) { Set(t, 0, x, 2, z); }
    static void SetYZ(Transform& t, float y, float z) { Set(t, 1, y, 2, z); }
    // With all three given there is nothing to keep, so the current position isn't read.
    static void SetXYZ(Transform& t, float x, float y, float z) { t.SetPosition({x, y, z}); }

    // The local setters work on the position relative to the parent.
    static void SetLocalX(Transform& t, float x) { SetLocal(t, 0, x); }
    static void SetLocalY(Transform& t, float y) { SetLocal(t, 1, y); }
    static void SetLocalZ(Transform& t, float z) { SetLocal(t, 2, z); }
    static void SetLocalXY(Transform& t, float x, float y) { SetLocal(t, 0, x, 1, y); }
    static void SetLocalXZ(Transform& t, float x, float z) { SetLocal(t, 0, x, 2, z); }
    static void SetLocalYZ(Transform& t, float y, float z) { SetLocal(t, 1, y, 2, z); }
    static void SetLocalXYZ(Transform& t, float x, float y, float z) {
        t.SetLocalPosition({x, y, z});
    }

    // Moves along the world's axes, whatever the transform's own rotation.
    static void TranslateX(Transform& t, float x) { t.SetPosition(t.position() + Vec3{x, 0, 0}); }
    static void TranslateY(Transform& t, float y) { t.SetPosition(t.position() + Vec3{0, y, 0}); }
    static void TranslateZ(Transform& t, float z) { t.SetPosition(t.position() + Vec3{0, 0, z}); }
    static void TranslateXY(Transform& t, float x, float y) {
        t.SetPosition(t.position() + Vec3{x, y, 0});
    }
    static void TranslateXZ(Transform& t, float x, float z) {
        t.SetPosition(t.position() + Vec3{x, 0, z});
    }
    static void TranslateYZ(Transform& t, float y, float z) {
        t.SetPosition(t.position() + Vec3{0, y, z});
    }
    static void TranslateXYZ(Transform& t, float x, float y, float z) {
        t.SetPosition(t.position() + Vec3{x, y, z});
    }

    // Adds to the local position, so the move follows the parent's axes and not the transform's
    // own: from (1, 2, 3), an x of 5 gives (6, 2, 3).
    static void TranslateLocalX(Transform& t, float x) { MoveLocal(t, {x, 0, 0}); }
    static void TranslateLocalY(Transform& t, float y) { MoveLocal(t, {0, y, 0}); }
    static void TranslateLocalZ(Transform& t, float z) { MoveLocal(t, {0, 0, z}); }
    static void TranslateLocalXY(Transform& t, float x, float y) { MoveLocal(t, {x, y, 0}); }
    static void TranslateLocalXZ(Transform& t, float x, float z) { MoveLocal(t, {x, 0, z}); }
    static void TranslateLocalYZ(Transform& t, float y, float z) { MoveLocal(t, {0, y, z}); }
    static void TranslateLocalXYZ(Transform& t, float x, float y, float z) {
        MoveLocal(t, {x, y, z});
    }

    // The ones in the value are only fillers: where the mask is 0, the current scale stays. A
    // scale of (2, 3, 4) with x set to 5 becomes (5, 3, 4).
    static void SetScaleX(Transform& t, float x) { Scale(t, {x, 1, 1}, {1, 0, 0}); }
    static void SetScaleY(Transform& t, float y) { Scale(t, {1, y, 1}, {0, 1, 0}); }
    static void SetScaleZ(Transform& t, float z) { Scale(t, {1, 1, z}, {0, 0, 1}); }
    static void SetScaleXY(Transform& t, float x, float y) { Scale(t, {x, y, 1}, {1, 1, 0}); }
    static void SetScaleXY(Transform& t, float xy) { SetScaleXY(t, xy, xy); }
    static void SetScaleXZ(Transform& t, float x, float z) { Scale(t, {x, 1, z}, {1, 0, 1}); }
    static void SetScaleYZ(Transform& t, float y, float z) { Scale(t, {1, y, z}, {0, 1, 1}); }
    static void SetScale(Transform& t, float x, float y, float z) { t.SetLocalScale({x, y, z}); }
    static void SetScale(Transform& t, float scale) { t.SetLocalScale(Vec3{scale}); }

    // These multiply the current local scale, with 1 for an axis left alone: (2, 3, 4) scaled by 5
    // in x becomes (10, 3, 4). Repeated calls compound, and an axis brought to 0 can't be scaled
    // back this way.
    static void ScaleByX(Transform& t, float x) { ScaleBy(t, {x, 1, 1}); }
    static void ScaleByY(Transform& t, float y) { ScaleBy(t, {1, y, 1}); }
    static void ScaleByZ(Transform& t, float z) { ScaleBy(t, {1, 1, z}); }
    static void ScaleByXY(Transform& t, float x, float y) { ScaleBy(t, {x, y, 1}); }
    static void ScaleByXZ(Transform& t, float x, float z) { ScaleBy(t, {x, 1, z}); }
    static void ScaleByYZ(Transform& t, float y, float z) { ScaleBy(t, {1, y, z}); }
    static void ScaleByXY(Transform& t, float r) { ScaleBy(t, {r, r, 1}); }
    static void ScaleByXZ(Transform& t, float r) { ScaleBy(t, {r, 1, r}); }
    static void ScaleByYZ(Transform& t, float r) { ScaleBy(t, {1, r, r}); }
    static void ScaleByXYZ(Transform& t, float x, float y, float z) { ScaleBy(t, {x, y, z}); }
    static void ScaleByXYZ(Transform& t, float r) { ScaleBy(t, Vec3{r}); }

    // Degrees about the transform's own axes.
    static void RotateAroundX(Transform& t, float angle) { t.Rotate({angle, 0, 0}); }
    static void RotateAroundY(Transform& t, float angle) { t.Rotate({0, angle, 0}); }
    static void RotateAroundZ(Transform& t, float angle) { t.Rotate({0, 0, angle}); }

    // One Euler angle (degrees) of the world or local rotation; the other two as read now.
    static void SetRotationX(Transform& t, float angle) { Angle(t, 0, angle, false); }
    static void SetRotationY(Transform& t, float angle) { Angle(t, 1, angle, false); }
    static void SetRotationZ(Transform& t, float angle) { Angle(t, 2, angle, false); }
    static void SetLocalRotationX(Transform& t, float angle) { Angle(t, 0, angle, true); }
    static void SetLocalRotationY(Transform& t, float angle) { Angle(t, 1, angle, true); }
    static void SetLocalRotationZ(Transform& t, float angle) { Angle(t, 2, angle, true); }

    // A snapshot of pointers that own nothing. A caller can reorder or remove children while
    // looping over it, but a pointer is good only as long as its transform lives.
    static std::vector<Transform*> GetChildren(const Transform& t) {
        return {t.children().begin(), t.children().end()};
    }
    // Orders the children by key, stably, and gives the i-th child sibling position i.
    template <class Key>
    static void Sort(Transform& t, std::function<Key(Transform&)> sortFunction);
    static void SortAlphabetically(Transform& t);

    static void DestroyChildren(Transform& t);
    // Goes through the world's DestroyImmediate, where DestroyChildren uses engine::Destroy, which
    // acts at the end of the frame.
    static void DestroyChildrenImmediate(Transform& t);
    static void SetActiveChildren(Transform& t, bool isActive);

    // The transform, then each child's subtree in sibling order.
    static void RecursiveAction(Transform& t, const std::function<void(Transform&)>& action);
    // The action is called for each object of the subtree, with a null pointer where the object
    // has no T, so it has to test its argument. T must be named in the call when a lambda is
    // passed, since it can't be deduced from one.
    template <class T>
    static void RecursiveAction(Transform& t, const std::function<void(T*)>& action) {
        // Capturing by reference is enough, as the walk ends before this returns. The lambda takes
        // a Transform&, which selects the overload above and not this template again.
        RecursiveAction(t, [&](Transform& each) { action(each.gameObject().GetComponent<T>()); });
    }

private:
    // Sets component i to v and, unless j is negative, component j to w. Set(t, 0, x, 2, z)
    // changes x and z and keeps y.
    static void Set(Transform& t, int i, float v, int j = -1, float w = 0);
    static void SetLocal(Transform& t, int i, float v, int j = -1, float w = 0);
    static void MoveLocal(Transform& t, Vec3 d) { t.SetLocalPosition(t.localPosition() + d); }
    // Sets the components where mask is 1 to those of value.
    static void Scale(Transform& t, Vec3 value, Vec3 mask) {
        // With a mask of 0 or 1, mix picks the current or the new component outright instead of
        // blending them.
        t.SetLocalScale(glm::mix(t.localScale(), value, mask));
    }
    static void ScaleBy(Transform& t, Vec3 factors) { t.SetLocalScale(t.localScale() * factors); }
    static void Angle(Transform& t, int axis, float degrees, bool local);
};

// Key needs only operator<. Each key is computed once, before any child moves, so sortFunction
// sees the old order; it must leave the child list alone, which is being looped over at that time.
template <class Key>
void ExtensionsTransform::Sort(Transform& t, std::function<Key(Transform&)> sortFunction) {
    std::vector<std::pair<Key, Transform*>> keyed;
    for (Transform* c : t.children()) keyed.emplace_back(sortFunction(*c), c);
    // Compares the keys alone. Comparing whole pairs would order equal keys by pointer and lose
    // their present order.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Goes upward, so each child lands behind those already placed and doesn't disturb them. For
    // children C, A, B, A goes to 0, B to 1 and C to 2.
    for (size_t i = 0; i < keyed.size(); ++i) keyed[i].second->SetSiblingIndex(static_cast<int>(i));
}

}  // namespace DIderazodu

/*
 * Holds the shared read, change and write steps behind the single-coordinate setters, and the
 * operations on children. Those that change children loop over the copy from GetChildren, so the
 * hierarchy may change meanwhile.
 */
#include "framework/extensions/extensions_transform.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/world.h"

namespace DIderazodu {

void ExtensionsTransform::Set(Transform& t, int i, float v, int j, float w) {
    Vec3 p = t.position();
    p[i] = v;
    // A negative j means that only component i is set, and w is ignored.
    if (j >= 0) p[j] = w;
    t.SetPosition(p);
}

void ExtensionsTransform::SetLocal(Transform& t, int i, float v, int j, float w) {
    Vec3 p = t.localPosition();
    p[i] = v;
    if (j >= 0) p[j] = w;
    t.SetLocalPosition(p);
}

void ExtensionsTransform::Angle(Transform& t, int axis, float degrees, bool local) {
    Vec3 e = local ? t.localEulerAngles() : t.eulerAngles();
    e[axis] = degrees;
    if (local)
        t.SetLocalEulerAngles(e);
    else
        t.SetEulerAngles(e);
}

void ExtensionsTransform::SortAlphabetically(Transform& t) {
    // Names compare as std::string does, by character code, so "Z" comes before "a".
    Sort<std::string>(t, [](Transform& c) { return c.gameObject().name(); });
}

void ExtensionsTransform::DestroyChildren(Transform& t) {
    // Goes from the last child to the first, over a copied list.
    for (Transform* c : GetChildren(t) | std::views::reverse) engine::Destroy(c->gameObject());
}

void ExtensionsTransform::DestroyChildrenImmediate(Transform& t) {
    for (Transform* c : GetChildren(t) | std::views::reverse)
        c->gameObject().world().DestroyImmediate(c->gameObject());
}

void ExtensionsTransform::SetActiveChildren(Transform& t, bool isActive) {
    for (Transform* c : GetChildren(t) | std::views::reverse) c->gameObject().SetActive(isActive);
}

void ExtensionsTransform::RecursiveAction(Transform& t,
                                          const std::function<void(Transform&)>& action) {
    // Runs before the children are gathered, so children that the action adds to t are visited
    // too.
    action(t);
    for (Transform* c : GetChildren(t)) RecursiveAction(*c, action);
}

}  // namespace DIderazodu

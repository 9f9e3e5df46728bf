/*
 * Passes the operations on children to ExtensionsTransform and adds two walks of its own over the
 * hierarchy. One hands a layer number down through the active children, the other merges the
 * renderers' world boxes into one.
 */
#include "framework/extensions/extensions_game_object.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "framework/extensions/extensions_transform.h"

namespace DIderazodu {

void ExtensionsGameObject::DestroyChildren(GameObject& gameObject) {
    ExtensionsTransform::DestroyChildren(gameObject.transform());
}

void ExtensionsGameObject::DestroyChildrenImmediate(GameObject& gameObject) {
    ExtensionsTransform::DestroyChildrenImmediate(gameObject.transform());
}

void ExtensionsGameObject::SetActiveChildren(GameObject& gameObject, bool isActive) {
    ExtensionsTransform::SetActiveChildren(gameObject.transform(), isActive);
}

// The object itself takes the layer whether or not it is active. An inactive child is skipped with
// everything under it, since the recursion stops there.
void ExtensionsGameObject::SetLayerRecursively(GameObject& gameObject, int layerNumber) {
    gameObject.SetLayer(layerNumber);
    for (Transform* c : gameObject.transform().children())
        if (c->gameObject().activeInHierarchy()) SetLayerRecursively(c->gameObject(), layerNumber);
}

engine::Bounds ExtensionsGameObject::GetRendererBounds(const GameObject& go) {
    engine::Bounds box;
    // Tells the first box from later ones. Starting from a copy of the first, instead of growing a
    // box at the origin, keeps the origin out of the result unless a renderer reaches it.
    bool taken = false;
    const auto take = [&](const auto* r) {
        const engine::Bounds b = r->bounds();
        if (b.empty()) return;  // nothing to show
        if (taken) {
            // Two opposite corners are enough to take in an axis-aligned box: x 0..2 merged with
            // 5..6 gives 0..6.
            box.Encapsulate(b.min);
            box.Encapsulate(b.max);
        } else {
            box = b;
            taken = true;
        }
    };
    // The object's own renderers count whether or not it is active; below it, the active ones.
    for (const engine::MeshRenderer* r : go.GetComponents<engine::MeshRenderer>()) take(r);
    for (const engine::SpriteRenderer* r : go.GetComponents<engine::SpriteRenderer>()) take(r);
    for (const Transform* c : go.transform().children()) {
        const GameObject& child = c->gameObject();
        for (const engine::MeshRenderer* r : child.GetComponentsInChildren<engine::MeshRenderer>())
            take(r);
        for (const engine::SpriteRenderer* r :
             child.GetComponentsInChildren<engine::SpriteRenderer>())
            take(r);
    }
    return taken ? box : engine::Bounds::FromCenterSize({0, 0, 0}, {0, 0, 0});
}

}  // namespace DIderazodu

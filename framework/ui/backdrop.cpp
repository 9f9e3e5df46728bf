/*
 * Builds the backdrop object beside the given one, with an image that starts clear and, if onTap
 * is set, a button, then returns both object and image with their fade tween.
 */
#include "framework/ui/backdrop.h"

#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace DIderazodu {

using namespace engine;

Backdrop SpawnBackdrop(GameObject& over, Color color, float fadeSeconds,
                       std::function<void(Button&)> onTap) {
    GameObject& bg =
        over.world().CreateObject(over.name() + " Background", over.transform().parent());
    bg.transform().SetSiblingIndex(over.transform().GetSiblingIndex());
    bg.transform().SetLocalScale(Vec3{1});
    RectTransform::Of(bg).Stretch();
    UiImage& image = bg.AddComponent<UiImage>();
    if (onTap) {
        Button& button = bg.AddComponent<Button>();
        // With no offset and one tint for both states, a press leaves the image looking the same.
        button._pressOffset = Vec2{0};
        button._pressedTint = button._normalTint;
        Ref<Button> self = &button;
        button.onClick.Connect(&button, [self, onTap = std::move(onTap)] {
            if (self) onTap(*self);
        });
    }
    image._color = Color{color.r, color.g, color.b, 0};
    // The setter holds the image by reference, so the tween must not run once the image is
    // destroyed.
    Tween fade = Tweens::FromTo(
        0.0f, color.a, [&image](float a) { image._color.a = a; }, fadeSeconds);
    fade.SetEase(Ease::Linear).SetTarget(image);
    return {&bg, &image, fade};
}

}  // namespace DIderazodu

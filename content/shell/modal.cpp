/*
 * Builds a hidden layer holding a dimmed backdrop and a panel, and wires what closes and opens it.
 * Closing and opening only switch the root object's active state, and that in turn drives the
 * PopIn on the panel.
 */
#include "content/shell/modal.h"

#include "content/palette.h"
#include "content/shell/pop_in.h"

namespace content::ui {

namespace pal = palette;
using engine::RectTransform;

Modal MakeModal(RectTransform& screen, std::string name, engine::Vec2 size, uint32_t ribbonColor,
                std::string title, bool closeable) {
    Modal m;
    RectTransform& root = Fill(Node(screen, name));
    m.root = &root;
    engine::UiImage& dim = Flat(Fill(Node(root, "Dim")), pal::Of(pal::kInk, 0.6f), true);
    RectTransform& panel = Place(Node(root, "Panel"), {0.5f, 0.5f}, {0, -20}, size);
    m.panel = &panel;
    panel.gameObject().AddComponent<PopIn>();
    m.body = &Panel(panel, ribbonColor, std::move(title));
    if (closeable) {
        RectTransform& close =
            Place(Node(panel, "Close"), {1, 1}, {0.5f, 0.5f}, {-16, -16}, {96, 96});
        m.close = RoundButton(close, pal::kTomato, icon::kClose).button;
        // The handlers hold a Ref and test it before use, so a click does nothing once the layer
        // is gone.
        engine::Ref<engine::GameObject> layer = &root.gameObject();
        m.close->onClick.Connect(&root.gameObject(), [layer] {
            if (layer) layer->SetActive(false);
        });
        auto& tapOut = dim.gameObject().AddComponent<engine::Button>();
        // Equal tints keep the whole backdrop from changing colour while it is pressed.
        tapOut._pressedTint = tapOut._normalTint;
        tapOut.onClick.Connect(&root.gameObject(), [layer] {
            if (layer) layer->SetActive(false);
        });
    }
    // A locked modal returns with close still null, so callers must test it.
    root.gameObject().SetActive(false);
    return m;
}

void OpensOnClick(engine::Button& button, engine::GameObject& layer) {
    engine::Ref<engine::GameObject> target = &layer;
    button.onClick.Connect(&button, [target] {
        if (target) target->SetActive(true);
    });
}

}  // namespace content::ui

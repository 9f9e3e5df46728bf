/*
 * Registers the template for the views' canvas, whose builder turns an empty root into a canvas
 * with a fixed sort order.
 */
#include "content/ui/view_canvas.h"

#include "engine/scene/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/views/view_container.h"

namespace content {

void RegisterViewCanvas(engine::Assets& assets) {
    // The name is the view container's own constant, so the two cannot drift apart. The builder
    // captures nothing and can run at any later time.
    assets.RegisterTemplate(DIderazodu::ViewContainer::kCanvasTemplate,
                            engine::Template{"ViewCanvas", [](engine::GameObject& root) {
                                                 // Over the HUDs of the scenes, under the loading
                                                 // screen.
                                                 root.AddComponent<engine::Canvas>()._sortOrder =
                                                     100;
                                                 engine::RectTransform::Of(root);
                                             }});
}

}  // namespace content

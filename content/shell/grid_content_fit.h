// GridContentFit: makes a scrolling list's content as tall as its grid of items needs (when it has
// a grid), so that it scrolls exactly as far as there are items, and shows a hint while the list
// on its object is empty.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_group.h"

namespace content::ui {

class GridContentFit final : public engine::Component {
public:
    engine::Ref<engine::GridLayoutGroup> _grid;
    engine::Ref<engine::GameObject> _emptyHint;

    void LateUpdate() override;
};

}  // namespace content::ui

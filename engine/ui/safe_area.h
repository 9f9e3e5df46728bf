// Fits its rectangle to the screen's safe area (the part that no notch or rounded corner hides),
// so that content anchored inside it stays visible. Put it on a full-screen child of a screen
// canvas.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/layout_step.h"

namespace engine {

class SafeArea final : public Component, public LayoutStep {
public:
    void OnEnable() override { ApplyLayout(); }
    void ApplyLayout() override;
};

}  // namespace engine

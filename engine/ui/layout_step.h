// A component that places or sizes rectangles in the UI's layout pass. The pass walks each
// canvas from the root down, so a step may rely on its own rectangle being final and sets those
// below it.
#pragma once

namespace engine {

class LayoutStep {
public:
    virtual ~LayoutStep() = default;
    virtual void ApplyLayout() = 0;
};

}  // namespace engine

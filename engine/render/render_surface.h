// What the renderer draws onto: a window's back buffer or anything else with a GL context. The
// renderer knows only this port; the device layer implements it.
#pragma once

#include "engine/core/maths.h"

namespace engine {

class RenderSurface {
public:
    virtual ~RenderSurface() = default;
    // The drawable size in real pixels (larger than the window's size on a HiDPI screen).
    virtual IVec2 pixelSize() const = 0;
    // Makes the surface's GL context current on this thread.
    virtual void MakeCurrent() = 0;
    // Shows what was drawn.
    virtual void Present() = 0;
};

}  // namespace engine

// The desktop window: an SDL window with an OpenGL ES 3.0 context that the renderer draws on,
// whose events become the input queue's touches and keys, and whose minimising, focus and
// closing reach the engine as going to the background and quitting. With the offscreen video
// driver it draws the same pictures without a display.
#pragma once

#include <memory>
#include <string>

#include "engine/core/maths.h"
#include "engine/render/render_surface.h"

namespace engine {

class Engine;

struct WindowOptions {
    std::string title = "Last Round";
    IVec2 size{1280, 720};  // window units; the drawable is larger on a HiDPI screen
    bool fullscreen = false;
    bool resizable = true;
    // Multisampling of the back buffer; 1 for none. The renderer smooths edges itself, so more
    // only costs time.
    int samples = 1;
    bool vsync = true;
    // Draw without a display, through SDL's offscreen driver (tests, screenshots). Otherwise a
    // missing display is an error even where SDL would fall back to that driver.
    bool offscreen = false;
};

class Window final : public RenderSurface {
public:
    // The window, or null with one line in error saying what is missing (no display, no GL).
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    IVec2 pixelSize() const override;
    IVec2 size() const;  // window units
    void MakeCurrent() override;
    void Present() override;
    void SetSize(IVec2 size);
    const std::string& videoDriver() const;
    int samples() const;

    // Hands the window to an engine: its renderer draws here, and each frame's Phase::Input
    // first pumps the window's events into the input queue. Detach (or destroy the window)
    // before the engine ends.
    void Attach(Engine& engine);
    void Detach();
    // Reads the pending events now; the attached engine calls it every frame.
    void PumpEvents();

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine

/*
 * Opens an SDL window with an OpenGL ES 3 context and connects it to an Engine. Open builds the
 * window state step by step and gives either a ready Window or null with an error text. Attach
 * makes the window the renderer's surface and adds a system to the engine's input phase; that
 * system drains SDL's queue through Handle, which turns SDL events into input, focus, pause and
 * quit calls. Detach undoes this and must happen while the engine is still alive, at the latest in
 * the Window's destructor.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "engine/scene/frame_loop.h"

namespace engine {

// Owns the SDL window and context; the engine is borrowed and is null while detached. The system
// number has a meaning only while engine is set.
struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::string driver;
    int samples = 1;
    Engine* engine = nullptr;
    int system = 0;
    bool minimized = false;
    bool focused = true;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;  // SDL's ids to small ones
    int nextFinger = 1;

    // SDL's video stays up until the process ends: starting it again is slow, and the GL
    // driver that it loads does not unload cleanly.
    ~Impl() {
        // The context goes before the window it was made for. Either may be null, since Open drops
        // a partly built Impl when a step fails.
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
    }

    // Scales by height and flips y. In a window 720 units high, y = 180 gives 540/720, or three
    // quarters of kScreenHeight. The max keeps a height of 0 from dividing by zero.
    Vec2 ToScreen(float x, float y) const {  // window units, y down, to screen units
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        const float s = Input::kScreenHeight / static_cast<float>(glm::max(h, 1));
        return {x * s, (static_cast<float>(h) - y) * s};
    }
    void UpdateAspect() {
        if (!engine) return;
        int w = 1, h = 1;
        SDL_GetWindowSize(window, &w, &h);
        engine->Module<Input>().SetAspect(static_cast<float>(w) /
                                          static_cast<float>(glm::max(h, 1)));
    }
    void UpdateBackground() {
        if (!engine) return;
        // Either condition is enough to pause, so a window that is restored but has no focus stays
        // paused.
        engine->SetPaused(minimized || !focused);
    }
    void Handle(const SDL_Event& e);
};

namespace {

// The range cases count on Key listing its letters, digits and function keys in unbroken order, as
// SDL does: SDLK_c is Key::A + 2. Keys without a counterpart give Key::None, which Handle drops.
Key KeyOf(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_SPACE: return Key::Space;
        case SDLK_RETURN: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL: return Key::LeftControl;
        case SDLK_RCTRL: return Key::RightControl;
        case SDLK_LALT: return Key::LeftAlt;
        case SDLK_RALT: return Key::RightAlt;
        default: return Key::None;
    }
}

// Must run before the window is created, because SDL picks the window's pixel format from these
// values. The reset keeps a second attempt from inheriting settings of the first.
void SetContextAttributes(int samples) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

}  // namespace

void Window::Impl::Handle(const SDL_Event& e) {
    // Without an engine there is no input to feed, but the minimized and focused flags are still
    // kept up to date.
    Input* input = engine ? &engine->Module<Input>() : nullptr;
    switch (e.type) {
        case SDL_QUIT:
            if (engine) engine->Quit();
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: minimized = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: minimized = false; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused = true;
                    if (engine) engine->SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused = false;
                    // Once focus is gone, the release of a held key or button may go to another
                    // window and not be seen here, so everything is let go now.
                    if (input) input->ReleaseAll();
                    if (engine) engine->SetFocused(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateAspect(); break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (engine) engine->Quit();
                    break;
                default: break;
            }
            // The cases above only set flags; the pause state is worked out from both of them
            // after each window event.
            UpdateBackground();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes up from touches are skipped, as the finger events
            // already carry them and a tap would count twice.
            if (!input || e.button.which == SDL_TOUCH_MOUSEID) break;
            // The left button acts as a finger, so taps and clicks take the same path. The right
            // button is sent as button 1 and the middle one as 2.
            if (e.button.button == SDL_BUTTON_LEFT)
                input->PushTouch(
                    Input::kMouseFinger,
                    e.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                    ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            else if (e.button.button == SDL_BUTTON_RIGHT || e.button.button == SDL_BUTTON_MIDDLE)
                input->Push(MouseButtonEvent{e.button.button == SDL_BUTTON_RIGHT ? 1 : 2,
                                             e.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEWHEEL:
            // With a flipped wheel direction SDL reports the opposite sign, so negating it gives
            // both modes the same meaning.
            if (input && e.wheel.which != SDL_TOUCH_MOUSEID)
                input->Push(MouseWheelEvent{e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                                ? -e.wheel.preciseY
                                                : e.wheel.preciseY});
            break;
        case SDL_MOUSEMOTION:
            if (input && e.motion.which != SDL_TOUCH_MOUSEID) {
                const Vec2 p =
                    ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                input->Push(MouseMoveEvent{p});
                // Every motion is reported as a pointer move, but it is a drag only while the left
                // button is held.
                if (e.motion.state & SDL_BUTTON_LMASK)
                    input->PushTouch(Input::kMouseFinger, PointerAction::Move, p);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (!input) break;
            // The device is part of the key because two touch devices may use the same finger id.
            const auto id = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
            auto it = fingers.find(id);
            if (it == fingers.end()) {
                // A move or lift of a finger whose press was not seen here has no number and is
                // ignored.
                if (e.type != SDL_FINGERDOWN) break;
                it = fingers.emplace(id, nextFinger++).first;
            }
            // SDL gives finger positions as fractions of the window with y down, so no window size
            // is needed: (0.25, 0.25) is a quarter of the width across and three quarters of the
            // height up.
            const Vec2 p(e.tfinger.x * input->screenSize().x,
                         (1 - e.tfinger.y) * Input::kScreenHeight);
            const PointerAction a = e.type == SDL_FINGERDOWN ? PointerAction::Down
                                    : e.type == SDL_FINGERUP ? PointerAction::Up
                                                             : PointerAction::Move;
            input->PushTouch(it->second, a, p);
            // Erased only after the push, which reads the number through the iterator.
            if (e.type == SDL_FINGERUP) fingers.erase(it);
            // Numbering restarts once no finger is left. Until then numbers are not reused: if 1
            // and 2 are down and 1 lifts, the next finger is 3.
            if (fingers.empty()) nextFinger = 1;
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-downs; only the first press passes.
            if (input && !e.key.repeat)
                if (const Key k = KeyOf(e.key.keysym.sym); k != Key::None)
                    input->PushKey(k, e.type == SDL_KEYDOWN);
            break;
        default: break;
    }
}

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // A software rasteriser frees and takes back megabytes of scratch memory every frame. The C
    // library would hand the freed top of the heap back to the system each time, and every page
    // of it would fault in again on the next frame: keep that much spare instead, and serve
    // blocks of a few megabytes from the heap as well.
    static const bool s_heapKept =
        mallopt(M_TRIM_THRESHOLD, 64 << 20) != 0 && mallopt(M_MMAP_THRESHOLD, 4 << 20) != 0;
    (void)s_heapKept;
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        error = fmt::format("cannot start SDL: {}", SDL_GetError());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    // Has to be set before video starts, since that is when SDL chooses its driver.
    if (options.offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = fmt::format("no display: {}", SDL_GetError());
        return nullptr;
    }
    impl->driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // Landing on the offscreen driver unasked means that no real display was available. That
    // counts as a failure unless the option or the environment variable requested it.
    if (!options.offscreen && impl->driver == "offscreen" &&
        !(asked && std::strcmp(asked, "offscreen") == 0)) {
        error = "no display: cannot open a window (SDL_VIDEODRIVER=offscreen draws without one)";
        return nullptr;
    }

    // One hold on the GL library for the whole process, for the same reason.
    static const bool s_glHeld = SDL_GL_LoadLibrary(nullptr) == 0;
    if (!s_glHeld) {
        error = fmt::format("no OpenGL ES library on the '{}' video driver: {}", impl->driver,
                            SDL_GetError());
        return nullptr;
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const int wanted = glm::max(options.samples, 1);
    // With 4 samples wanted, 4 is tried first and then 1. When 1 is wanted the list holds it
    // twice, and the break at the end of the loop stops the second try.
    for (int samples : {wanted, 1}) {
        SetContextAttributes(samples);
        impl->window =
            SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.size.x, options.size.y, flags);
        if (impl->window) impl->context = SDL_GL_CreateContext(impl->window);
        if (impl->context) {
            // The count of the attempt that worked, so a caller who asked for 4 may read back 1.
            impl->samples = samples;
            break;
        }
        // The pixel format is fixed when a window is created, so the next attempt needs a new one.
        // Clearing the pointer keeps ~Impl from destroying it again.
        if (impl->window) SDL_DestroyWindow(impl->window);
        impl->window = nullptr;
        if (samples == 1) break;
    }
    if (!impl->context) {
        error = fmt::format("no OpenGL ES 3.0 context on the '{}' video driver: {}", impl->driver,
                            SDL_GetError());
        return nullptr;
    }
    SDL_GL_MakeCurrent(impl->window, impl->context);
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up through SDL, so this code needs no direct link to a GL library. The context must
    // already be current for the call.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const char* version =
        getString ? reinterpret_cast<const char*>(getString(0x1F02 /* GL_VERSION */)) : nullptr;
    int major = 0;
    // "OpenGL ES 3.2 ..." gives major 3 and passes; a desktop context's "4.6.0 ..." doesn't match
    // the prefix and is refused, as is any ES version below 3.
    if (!version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
        error =
            fmt::format("no OpenGL ES 3.0: the context offers '{}'", version ? version : "nothing");
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : m_impl(std::move(impl)) {}

// Runs before m_impl is destroyed, so the renderer gives up its surface while the context still
// exists.
Window::~Window() { Detach(); }

// Counts real pixels, which can exceed size() on a high-density display: 1280x720 units at double
// scale are 2560x1440 pixels.
IVec2 Window::pixelSize() const {
    IVec2 s;
    SDL_GL_GetDrawableSize(m_impl->window, &s.x, &s.y);
    return s;
}

IVec2 Window::size() const {
    IVec2 s;
    SDL_GetWindowSize(m_impl->window, &s.x, &s.y);
    return s;
}

void Window::MakeCurrent() { SDL_GL_MakeCurrent(m_impl->window, m_impl->context); }
void Window::Present() { SDL_GL_SwapWindow(m_impl->window); }

void Window::SetSize(IVec2 size) {
    SDL_SetWindowSize(m_impl->window, size.x, size.y);
    // Sets the new aspect at once, without waiting for the size event to be pumped.
    m_impl->UpdateAspect();
}

const std::string& Window::videoDriver() const { return m_impl->driver; }
int Window::samples() const { return m_impl->samples; }

void Window::Attach(Engine& engine) {
    // A window serves one engine at a time, so an earlier one is released first.
    Detach();
    m_impl->engine = &engine;
    engine.SetHeadless(false);
    engine.Module<Renderer>().SetSurface(this);
    // Catches up with size changes from the time when no engine was attached.
    m_impl->UpdateAspect();
    m_impl->system = engine.AddSystem(Phase::Input, order::kDeviceEvents, "window events",
                                      [this] { PumpEvents(); });
}

void Window::Detach() {
    // Clearing the pointer first makes a second Detach return at once, so the destructor may
    // follow an explicit call.
    Engine* engine = std::exchange(m_impl->engine, nullptr);
    if (!engine) return;
    engine->RemoveSystem(m_impl->system);
    // Any GL work the renderer does on losing its surface then lands in this window's context,
    // even if another was current.
    MakeCurrent();
    engine->Module<Renderer>().SetSurface(nullptr);
    engine->SetHeadless(true);
}

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) m_impl->Handle(e);
}

}  // namespace engine

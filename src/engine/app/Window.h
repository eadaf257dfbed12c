#pragma once
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

union SDL_Event;
struct SDL_Window;

namespace engine {

// The game window with its OpenGL 3.3 core context (GL entry points loaded on open).
//
// Without a display, Open fails with a message that says so, unless rendering without one was asked
// for: Options::offscreen, or SDL_VIDEODRIVER=offscreen in the environment. Off-screen windows render
// through EGL (Mesa) into a buffer that nobody sees; the frame is read back instead.
class Window {
public:
    struct Options {
        std::string title = "Ball Isles";
        int width = 540;  // portrait, phone proportions
        int height = 960;
        bool resizable = true;
        bool offscreen = false;
        int swapInterval = 1;  // 1 = vertical sync, 0 = none
    };
    using EventHandler = std::function<void(const SDL_Event&)>;

    static std::unique_ptr<Window> Open(const Options& options, std::string* error = nullptr);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Drains pending events (passing each to the handler); false once the window should close.
    bool PollEvents();
    bool CloseRequested() const { return closeRequested_; }
    void RequestClose() { closeRequested_ = true; }
    // Receives every SDL event before the window looks at it (pointer input reads them here).
    void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }

    void SwapBuffers();
    void SetSwapInterval(int interval);
    // Framebuffer size in pixels, and the window's size in the units of its mouse events.
    glm::ivec2 DrawableSize() const;
    glm::ivec2 Size() const;
    bool Offscreen() const { return offscreen_; }
    std::string_view DriverName() const { return driver_; }
    SDL_Window* Handle() const { return window_; }

    // True when SDL_VIDEODRIVER asks for a driver that shows nothing: the off-screen or dummy one.
    static bool OffscreenRequested();
    // True when a video driver that SDL chose on its own cannot show anything: it fell back to the
    // off-screen or dummy driver because no display could be opened.
    static bool NoDisplay(std::string_view chosenDriver, bool offscreenRequested);

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool offscreen_ = false;
    bool closeRequested_ = false;
    std::string driver_;
    EventHandler handler_;
};

}  // namespace engine

/*
 * Opens an SDL window with an OpenGL context, hands its events to one handler and remembers a
 * request to close. Open goes through fixed steps: pick and start the video driver, set the
 * context attributes, create window and context, load the GL functions. A failed step returns null
 * and, where the caller passed a string, the reason. The half-built Window sits in a unique_ptr
 * meanwhile, so an early return runs the destructor on whatever exists by then.
 */
#include "engine/app/Window.h"

#include "engine/render/Gl.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace engine {

namespace {

void* GetProc(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

bool Window::OffscreenRequested() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // Only the whole value counts: a list such as "x11,dummy" gives false.
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

bool Window::NoDisplay(std::string_view chosenDriver, bool offscreenRequested) {
    // SDL ending up on "dummy" counts as no display only if nobody asked for it.
    if (offscreenRequested) return false;
    return chosenDriver == "offscreen" || chosenDriver == "dummy";
}

std::unique_ptr<Window> Window::Open(const Options& options, std::string* error) {
    auto fail = [&](std::string message) -> std::unique_ptr<Window> {
        if (error) *error = std::move(message);
        return nullptr;
    };
    const bool offscreenRequested = options.offscreen || OffscreenRequested();
    // The hint has to be set before the video subsystem starts, since SDL picks its driver there;
    // the override priority lets it win over the environment variable.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return fail(std::string("No display available (") + SDL_GetError() +
                    "). To render without one, set SDL_VIDEODRIVER=offscreen.");

    std::unique_ptr<Window> w(new Window());
    const char* driver = SDL_GetCurrentVideoDriver();
    w->driver_ = driver ? driver : "";
    w->offscreen_ = w->driver_ == "offscreen" || w->driver_ == "dummy";
    if (NoDisplay(w->driver_, offscreenRequested)) {
        // The destructor quits the subsystem only when window_ is set, so a failure before that
        // point has to do it here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("No display available: no window can be opened here. To render without one, set "
                    "SDL_VIDEODRIVER=offscreen.");
    }

    // SDL applies these attributes to windows and contexts created later, so they come before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, flags);
    if (!w->window_) {
        // Copied before the next SDL call, which could replace the error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("The window could not be opened: " + reason);
    }
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) {
        std::string reason = SDL_GetError();
        return fail("No OpenGL 3.3 context: " + reason);  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(w->window_, static_cast<SDL_GLContext>(w->context_));
    std::string missing;
    // Loading needs the context to be current, hence the call just before.
    if (!gl::Load(&GetProc, &missing)) return fail("OpenGL function missing: " + missing);
    w->SetSwapInterval(options.swapInterval);
    return w;
}

Window::~Window() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool Window::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (handler_) handler_(event);
        // The loop goes on after a close request, so the handler still gets the remaining events.
        if (event.type == SDL_QUIT) closeRequested_ = true;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
    }
    return !closeRequested_;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

void Window::SetSwapInterval(int interval) {
    if (offscreen_) return;
    // Adaptive sync may be refused; plain sync is the fallback.
    if (SDL_GL_SetSwapInterval(interval) != 0 && interval < 0) SDL_GL_SetSwapInterval(1);
}

glm::ivec2 Window::Size() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

glm::ivec2 Window::DrawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

}  // namespace engine

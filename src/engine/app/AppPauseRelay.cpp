/*
 * Maps background, foreground and window events to a single paused flag and passes changes of it
 * on to the runtime.
 */
#include "engine/app/AppPauseRelay.h"

#include <SDL2/SDL.h>

#include "engine/app/Runtime.h"

namespace engine {

void AppPauseRelay::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            Deliver(true);
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            Deliver(false);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) Deliver(true);
            if (event.window.event == SDL_WINDOWEVENT_RESTORED) Deliver(false);
            break;
        default:
            break;
    }
}

void AppPauseRelay::Deliver(bool paused) {
    // Background entry comes as two events, WILLENTER and DIDENTER: the first sets the flag and
    // the second stops here, so components hear of it once.
    if (paused == paused_) return;
    paused_ = paused;
    runtime_.SetApplicationPaused(paused);
}

}  // namespace engine

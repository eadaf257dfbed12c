#include "engine/app/StartFailure.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <utility>

#include "engine/app/Window.h"
#include "engine/format/TextWrap.h"

namespace engine {

StartFailure::StartFailure(std::string program, std::string title, bool boundedRun, Shower shower)
    : program_(std::move(program)),
      title_(std::move(title)),
      showsBox_(!boundedRun && !Window::OffscreenRequested()),
      shower_(std::move(shower)) {}

int StartFailure::Report(const std::string& reason) const {
    std::fprintf(stderr, "%s: %s\n", program_.c_str(), reason.c_str());
    std::fflush(stderr);
    if (showsBox_ && shower_) shower_(title_, WrapToColumns(reason, kBoxColumns));
    return 1;
}

void StartFailure::ShowMessageBox(const std::string& title, const std::string& text) {
    // Where no display can be opened this fails at once; the line on standard error has said it all.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace engine

#pragma once
#include <string>

namespace scene {

// The developer tools a start of the game may add to the main scene.
struct MainSceneOptions {
    bool debugMenu = false;    // --debug: the debug menu
    bool promoFinger = false;  // --promo: the finger overlay for recordings

    // Reads the command line's switches; false with the reason in `error` for anything else.
    static bool FromArguments(int argc, const char* const* argv, MainSceneOptions& options, std::string& error);
    static constexpr const char* kUsage = "usage: ballisles [--debug] [--promo]";
};

}  // namespace scene

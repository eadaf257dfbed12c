#pragma once
#include <string>

namespace scene {

// The developer tools a start of the game may add to the main scene, and a bounded run.
struct MainSceneOptions {
    bool debugMenu = false;    // --debug: the debug menu
    bool promoFinger = false;  // --promo: the finger overlay for recordings
    // --play SECONDS: plays that much game time in fixed frames, prints the coin balance and quits
    // (0: runs until the window closes). At least one frame, at most a day.
    double playSeconds = 0.0;
    static constexpr double kPlayFrameSeconds = 1.0 / 45.0;
    static constexpr double kMaxPlaySeconds = 86400.0;
    bool help = false;  // --help or -h: print the usage and quit

    // Reads the command line's switches (a request for help ends the reading); false with the reason in
    // `error` for anything else.
    static bool FromArguments(int argc, const char* const* argv, MainSceneOptions& options, std::string& error);
    static constexpr const char* kUsage = "usage: ballisles [--debug] [--promo] [--play SECONDS] [--help]";
};

}  // namespace scene

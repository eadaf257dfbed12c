#include "scene/MainSceneOptions.h"

#include <string_view>

namespace scene {

bool MainSceneOptions::FromArguments(int argc, const char* const* argv, MainSceneOptions& options,
                                     std::string& error) {
    MainSceneOptions read;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--debug") {
            read.debugMenu = true;
        } else if (arg == "--promo") {
            read.promoFinger = true;
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    options = read;
    return true;
}

}  // namespace scene

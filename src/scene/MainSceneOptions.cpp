/*
 * Turns the command line into a MainSceneOptions in one left-to-right pass. Switches collect in a
 * local copy that replaces the caller's object after the last argument has passed, so a refused
 * line leaves `options` untouched and fills `error`.
 */
#include "scene/MainSceneOptions.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace scene {

bool MainSceneOptions::FromArguments(int argc, const char* const* argv, MainSceneOptions& options,
                                     std::string& error) {
    MainSceneOptions read;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            read.help = true;
            break;
        } else if (arg == "--debug") {
            read.debugMenu = true;
        } else if (arg == "--promo") {
            read.promoFinger = true;
        } else if (arg == "--play") {
            // The value is consumed here, so "--play --debug" fails on "--debug" as a number. A
            // trailing --play gets an empty string, which from_chars refuses.
            const char* value = i + 1 < argc ? argv[++i] : "";
            // Plain decimal or exponent form only, whatever the locale: no spaces, sign '+' or hexadecimal.
            const char* const last = value + std::strlen(value);
            const auto [end, failed] = std::from_chars(value, last, read.playSeconds, std::chars_format::general);
            // Written so that NaN fails too.
            const bool inRange = read.playSeconds >= kPlayFrameSeconds && read.playSeconds <= kMaxPlaySeconds;
            // "10s" parses as 10 but stops before the s, so end differs from last; 0.01 parses
            // fully but is shorter than one frame.
            if (failed != std::errc() || end != last || !inRange) {
                error = "--play needs a number of seconds from one frame (1/" +
                        std::to_string(static_cast<int>(1.0 / kPlayFrameSeconds + 0.5)) + " s) up to " +
                        std::to_string(static_cast<int>(kMaxPlaySeconds)) + ", not '" + value + "'";
                return false;
            }
        } else {
            error = "unknown argument '" + std::string(arg) + "'";
            return false;
        }
    }
    options = read;
    return true;
}

}  // namespace scene

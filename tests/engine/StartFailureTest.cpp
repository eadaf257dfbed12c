// A game that cannot start says why on standard error, and in a box where a display is there to show it.
#include "engine/app/StartFailure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Sets SDL_VIDEODRIVER (unset when empty) for one scope.
class VideoDriver {
public:
    // Takes the old value before overwriting it, and copies it, since the pointer from getenv need
    // not stay valid once the variable changes.
    explicit VideoDriver(const std::string& value) {
        if (const char* was = std::getenv(kName)) was_ = was;
        if (value.empty())
            ::unsetenv(kName);
        else
            ::setenv(kName, value.c_str(), 1);
    }
    // Puts back exactly what was there, so one case cannot influence the next or a later test.
    ~VideoDriver() {
        if (was_)
            ::setenv(kName, was_->c_str(), 1);
        else
            ::unsetenv(kName);
    }

private:
    static constexpr const char* kName = "SDL_VIDEODRIVER";
    // Without a value the variable was not set at all, which is different from being set to an
    // empty string.
    std::optional<std::string> was_;
};

struct Shown {
    std::string title, text;
};

TEST(StartFailure, ShowsTheReasonInABoxOnlyWhereADisplayIsThere) {
    struct Case {
        const char* driver;  // SDL_VIDEODRIVER, empty: unset
        bool bounded;        // --play
        bool box;
    };
    // A box needs both conditions: a driver other than "offscreen" or "dummy", where an unset one
    // counts as a display, and a run that is not bounded. Thus "x11" shows a box, but not together
    // with --play.
    const Case cases[] = {
        {"", false, true},         {"x11", false, true},        {"wayland", false, true},
        {"offscreen", false, false}, {"dummy", false, false},   {"", true, false},
        {"x11", true, false},      {"offscreen", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("driver '") + c.driver + "'" + (c.bounded ? ", --play" : ""));
        // Declared before the failure object and so destroyed after it; the whole case runs under
        // this driver.
        const VideoDriver driver(c.driver);
        std::vector<Shown> shown;
        // The callback takes the place of a real box and only records the call.
        const StartFailure failure("ballisles", "Ball Isles", c.bounded,
                                   [&](const std::string& title, const std::string& text) {
                                       shown.push_back({title, text});
                                   });
        EXPECT_EQ(failure.showsBox(), c.box);
        testing::internal::CaptureStderr();
        EXPECT_EQ(failure.Report("the game is already running"), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "ballisles: the game is already running\n");
        // Stops here on a mismatch, because the lines below read the first entry.
        ASSERT_EQ(shown.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(shown[0].title, "Ball Isles");
            EXPECT_EQ(shown[0].text, "the game is already running");
        }
    }
}

}  // namespace
}  // namespace engine

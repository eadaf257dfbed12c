/*
 * Checks how command-line arguments become scene options, without building a scene. Every case
 * goes through one helper that puts a program name in front and returns the result, the options
 * and the error text together. The tests cover accepted switches, refusals with their reasons, and
 * the limits of the play time.
 */
#include "scene/MainSceneOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Read {
    bool ok;
    scene::MainSceneOptions options;
    std::string error;
};

Read FromArguments(std::vector<const char*> args) {
    // Stands in for argv[0], so an empty list still gives an argument count of 1. The vector is
    // taken by value, leaving the caller's list unchanged.
    args.insert(args.begin(), "ballisles");
    Read read;
    read.ok = scene::MainSceneOptions::FromArguments(static_cast<int>(args.size()), args.data(), read.options, read.error);
    return read;
}

}  // namespace

TEST(MainSceneOptions, ReadsTheSwitchesAndAskingForHelpEndsTheReading) {
    const Read none = FromArguments({});
    ASSERT_TRUE(none.ok);
    EXPECT_FALSE(none.options.help || none.options.debugMenu || none.options.promoFinger);
    EXPECT_EQ(none.options.playSeconds, 0.0);

    const Read all = FromArguments({"--debug", "--promo", "--play", "2.5"});
    ASSERT_TRUE(all.ok) << all.error;
    EXPECT_TRUE(all.options.debugMenu && all.options.promoFinger);
    EXPECT_EQ(all.options.playSeconds, 2.5);
    EXPECT_FALSE(all.options.help);

    for (const char* help : {"--help", "-h"}) {
        // The unknown switch comes after the help switch and would be refused if reading went on,
        // so success shows that reading stopped at help.
        const Read asked = FromArguments({"--debug", help, "--no-such-switch"});
        ASSERT_TRUE(asked.ok) << help << ": " << asked.error;
        EXPECT_TRUE(asked.options.help) << help;
    }
}

TEST(MainSceneOptions, RefusesWhatItDoesNotKnowWithTheReason) {
    // `reason` need only occur somewhere in the error, so a case can check just the quoted value
    // or the limit.
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    // One frame is 0.02222... s, so 0.0222 falls just short (0.999 of a frame). 1e309 is beyond
    // the range of a double, while 1e-300 fits in one and is refused for its length alone.
    const Case cases[] = {
        {{"--helpme"}, "unknown argument '--helpme'"},
        {{"--play"}, "--play needs a number of seconds"},
        {{"--play", "0"}, "--play needs a number of seconds"},
        {{"--play", "5s"}, "not '5s'"},
        {{"--play", "86401"}, "up to 86400"},
        {{"--play", "86400.5"}, "up to 86400"},
        // Shorter than one frame: the run would play nothing.
        {{"--play", "1e-300"}, "from one frame (1/45 s) up to 86400, not '1e-300'"},
        {{"--play", "0.01"}, "not '0.01'"},
        {{"--play", "0.0222"}, "not '0.0222'"},
        {{"--play", "-0"}, "not '-0'"},
        {{"--play", "-1"}, "not '-1'"},
        {{"--play", "nan"}, "not 'nan'"},
        {{"--play", "-nan"}, "not '-nan'"},
        {{"--play", "inf"}, "not 'inf'"},
        {{"--play", "-inf"}, "not '-inf'"},
        {{"--play", "1e309"}, "not '1e309'"},
        {{"--play", ""}, "not ''"},
        // Decimal digits only, as written.
        {{"--play", "0x10"}, "not '0x10'"},
        {{"--play", " 5"}, "not ' 5'"},
        {{"--play", "5 "}, "not '5 '"},
        {{"--play", "+5"}, "not '+5'"},
        {{"--play", "--debug"}, "not '--debug'"},
    };
    for (const Case& c : cases) {
        const Read read = FromArguments(c.args);
        EXPECT_FALSE(read.ok) << c.reason;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

TEST(MainSceneOptions, TakesAnyTimeFromOneFrameToADay) {
    struct Case {
        const char* value;
        double seconds;
    };
    // Both ends are tried: 0.0223 s is just over one frame (1.0035 frames), and 86400 itself is
    // allowed. An exponent is accepted too.
    const Case cases[] = {
        {"0.0223", 0.0223}, {"1", 1.0}, {"2.5e1", 25.0}, {"86400", 86400.0},
    };
    for (const Case& c : cases) {
        const Read read = FromArguments({"--play", c.value});
        ASSERT_TRUE(read.ok) << c.value << ": " << read.error;
        EXPECT_EQ(read.options.playSeconds, c.seconds) << c.value;
    }
}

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
        const Read asked = FromArguments({"--debug", help, "--no-such-switch"});
        ASSERT_TRUE(asked.ok) << help << ": " << asked.error;
        EXPECT_TRUE(asked.options.help) << help;
    }
}

TEST(MainSceneOptions, RefusesWhatItDoesNotKnowWithTheReason) {
    struct Case {
        std::vector<const char*> args;
        const char* reason;
    };
    const Case cases[] = {
        {{"--helpme"}, "unknown argument '--helpme'"},
        {{"--play"}, "--play needs a number of seconds"},
        {{"--play", "0"}, "--play needs a number of seconds"},
        {{"--play", "5s"}, "not '5s'"},
        {{"--play", "86401"}, "up to 86400"},
    };
    for (const Case& c : cases) {
        const Read read = FromArguments(c.args);
        EXPECT_FALSE(read.ok) << c.reason;
        EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    }
}

// Plain text broken into lines for a display that does not wrap by itself.
#include "engine/format/TextWrap.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace engine {
namespace {

// A break at a space drops the whole run of spaces, while a break after a slash keeps the slash at
// the end of its line: /tmp/a/BallIsles/ is exactly 17 characters and fills its line. A word with
// neither is cut at the limit, and a limit of 0 turns wrapping off.
TEST(TextWrap, BreaksAtSpacesThenBetweenFoldersThenAtTheLimit) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"short enough", 20, "short enough"},
        {"the game is already running", 12, "the game is\nalready\nrunning"},
        {"exactly ten", 11, "exactly ten"},
        {"spaces   between", 8, "spaces\nbetween"},
        {"holds /tmp/a/BallIsles/store.lock now", 17, "holds\n/tmp/a/BallIsles/\nstore.lock now"},
        {"abcdefghij", 4, "abcd\nefgh\nij"},
        {"two\nlines already", 8, "two\nlines\nalready"},
        {"caf\xC3\xA9 \xC3\xA9t\xC3\xA9", 4, "caf\xC3\xA9\n\xC3\xA9t\xC3\xA9"},  // code points, not bytes
        {"", 10, ""},
        {"no limit", 0, "no limit"},
    };
    for (const Case& c : cases) EXPECT_EQ(WrapToColumns(c.text, c.columns), c.wrapped) << c.text;
}

TEST(TextWrap, AReasonWithALongPathKeepsEveryCharacterOnLinesThatFit) {
    const std::string reason =
        "cannot make /home/player/.local/share/BallIsles/BallIsles/store.lock: the game needs a folder it can "
        "write its save in (Couldn't create directory '/home/player/.local/share/BallIsles/BallIsles/': "
        "Permission denied)";
    const std::string wrapped = WrapToColumns(reason, 60);
    // getline strips the newlines, so joining the lines leaves just the characters that the
    // wrapping kept.
    std::string rejoined;
    std::istringstream lines(wrapped);
    for (std::string line; std::getline(lines, line);) {
        // size() counts bytes; that equals columns here because the reason is plain ASCII.
        EXPECT_LE(line.size(), 60u) << line;
        EXPECT_FALSE(line.empty());
        rejoined += line;
    }
    // Only the spaces at the breaks are dropped.
    std::string unspaced = reason, respaced = rejoined;
    // With spaces gone from both strings it no longer matters which ones the breaks took, while a
    // lost or doubled slash or letter still shows.
    std::erase(unspaced, ' ');
    std::erase(respaced, ' ');
    EXPECT_EQ(respaced, unspaced);
}

}  // namespace
}  // namespace engine

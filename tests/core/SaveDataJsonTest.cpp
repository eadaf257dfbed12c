/*
 * Pins down the JSON text of the save record in both directions. Expected texts are compared byte
 * for byte, so member order, spacing and number form are part of what is tested. Reading is
 * checked by writing the result again with ToText and comparing it with a canonical text, which
 * makes the exact writing test the base the others stand on. Reading has three outcomes: a clean
 * record, a record in which members of the wrong kind kept their defaults and were named, or no
 * record and a reason. Damaged and deeply nested texts then probe the limits of the reader.
 */
#include "core/SaveDataJson.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/DateStamp.h"
#include "engine/clock/WallClock.h"
#include "engine/log/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// A default record in which only lastSaveDate is set. The key names are compared as spelled here,
// odd capitals included.
const std::string kFirstRun =
    R"({"coin":0,"gem":0,"ballDesignIndex":0,"lastSaveDate":"-8584975396854775808","levelData_island":[],)"
    R"("levelData_generator":[],"miniIslandData_rewardDate":[],"itemData_backBord":[],"itemData_ball":[],)"
    R"("levelData_baseUpgrade":[],"setting":{"volume_SE":50,"Volume_BGM":50}})";

// The canonical text of a default record with the given members replaced (each a "name":value text).
std::string Canonical(const std::string& coin = "0", const std::string& gem = "0", const std::string& date = "",
                      const std::string& islands = "[]", const std::string& setting =
                                                             R"({"volume_SE":50,"Volume_BGM":50})") {
    // The arguments are pasted in as raw JSON. Only the date gets its quotes here, so it must
    // arrive already escaped, while islands and setting must be whole values, such as [] or null.
    return R"({"coin":)" + coin + R"(,"gem":)" + gem + R"(,"ballDesignIndex":0,"lastSaveDate":")" + date +
           R"(","levelData_island":)" + islands +
           R"(,"levelData_generator":[],"miniIslandData_rewardDate":[],"itemData_backBord":[],"itemData_ball":[],)"
           R"("levelData_baseUpgrade":[],"setting":)" + setting + "}";
}

// Holds the edge values a round trip could lose: the largest 64-bit coin, a negative gem, both
// booleans, an empty date and, in itemData_backBord, a list without entries. It must be changed
// together with kFullRecord.
SaveData FullRecord() {
    SaveData d;
    d.coin = std::numeric_limits<std::int64_t>::max();
    d.gem = -7;
    d.ballDesignIndex = 3;
    d.lastSaveDate = "-8584975396854775808";
    d.levelData_island = {{1, true, 1, 1, 1, 1}, {3, false, 0, 0, 0, 0}};
    d.levelData_generator = {{1, true, 1, 2, 3}};
    d.miniIslandData_rewardDate = {{2, "-8584975396854775808"}, {4, ""}};
    d.itemData_ball = {{0, true}, {4, false}};
    d.levelData_baseUpgrade = {{1, 12}};
    d.setting = S_Setting{10, 90};
    return d;
}

// The text of FullRecord(), written out by hand rather than made with ToText, so that a change in
// the writer shows up as a difference.
const std::string kFullRecord =
    R"({"coin":9223372036854775807,"gem":-7,"ballDesignIndex":3,"lastSaveDate":"-8584975396854775808",)"
    R"("levelData_island":[{"islandIndex":1,"isOpen":true,"level_stageObejct":1,"level_gate":1,)"
    R"("level_gateCount":1,"level_spike":1},{"islandIndex":3,"isOpen":false,"level_stageObejct":0,)"
    R"("level_gate":0,"level_gateCount":0,"level_spike":0}],)"
    R"("levelData_generator":[{"index":1,"isOpen":true,"level_time":1,"level_value":2,"level_CTR":3}],)"
    R"("miniIslandData_rewardDate":[{"miniIslandIndex":2,"rewardGetDate":"-8584975396854775808"},)"
    R"({"miniIslandIndex":4,"rewardGetDate":""}],"itemData_backBord":[],)"
    R"("itemData_ball":[{"index":0,"isGet":true},{"index":4,"isGet":false}],)"
    R"("levelData_baseUpgrade":[{"index":1,"level":12}],"setting":{"volume_SE":10,"Volume_BGM":90}})";

}  // namespace

TEST(SaveDataJson, WritesTheExactText) {
    SaveData firstRun;
    // Ties the stamp in kFirstRun to a moment: midnight UTC on 1 January 2024.
    firstRun.lastSaveDate = DateStamp::FromUtcTicks(engine::TicksFromDate(2024, 1, 1));
    EXPECT_EQ(SaveDataJson::ToText(firstRun), kFirstRun);
    EXPECT_EQ(SaveDataJson::ToText(FullRecord()), kFullRecord);

    SaveData texts;
    texts.lastSaveDate = "quote\" back\\ tab\t nl\n \x01 \xc3\xa9";
    // Quote, backslash, tab, newline and the control character are escaped, while the two UTF-8
    // bytes of é pass through as they are. The expected date is a raw string, so its backslashes
    // are the ones in the JSON.
    EXPECT_EQ(SaveDataJson::ToText(texts), Canonical("0", "0", R"(quote\" back\\ tab\t nl\n \u0001 é)"));
    texts.lastSaveDate = "bad \xff byte";  // invalid UTF-8 is written as U+FFFD, so the text stays readable
    EXPECT_EQ(SaveDataJson::ToText(texts), Canonical("0", "0", "bad \xef\xbf\xbd byte"));
}

TEST(SaveDataJson, RoundTripsEveryField) {
    const auto back = SaveDataJson::FromText(kFullRecord);
    ASSERT_TRUE(back.has_value());
    // Checked as a number too: a detour through a double would round 9223372036854775807 up by
    // one, beyond the range of the field.
    EXPECT_EQ(back->coin, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaveDataJson::ToText(*back), kFullRecord);

    // The other end of both ranges. The written digits are checked before the text is read back,
    // so an error that writer and reader share cannot cancel out.
    SaveData lows;
    lows.coin = std::numeric_limits<std::int64_t>::min();
    lows.gem = std::numeric_limits<std::int32_t>::min();
    const auto text = SaveDataJson::ToText(lows);
    EXPECT_NE(text.find(R"("coin":-9223372036854775808,"gem":-2147483648)"), std::string::npos);
    EXPECT_EQ(SaveDataJson::ToText(SaveDataJson::FromText(text).value()), text);
}

// Each readable text, read and written again, gives the canonical text; `wrongKind` names the members of the
// wrong kind, each with its log line.
TEST(SaveDataJson, ReadsTolerantly) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        std::string text;
        std::string canonical;
        // Paths of the members, such as "levelData_island[0].isOpen"; an entry that is no object
        // is named by its index alone.
        Names wrongKind;
    };
    // Kept with its brackets so that cases can cut it: without the last character another entry
    // can follow, and without the first one an entry can be put before it.
    const std::string island1 =
        R"([{"islandIndex":1,"isOpen":true,"level_stageObejct":1,"level_gate":1,"level_gateCount":1,"level_spike":1}])";
    // Numbers are judged by their decimal text, not by a double. 12345678901234567.00 is beyond
    // 2^53 yet keeps its last digit, and 7.0000000000000000001 is refused although a double would
    // make it 7. Whole numbers out of range are clamped without counting as a wrong kind. A
    // setting that is absent gets the default volumes, but a null one stays null.
    const Case cases[] = {
        {"members in another order, unknown members, blanks",
         "{ \"setting\" : {\"Volume_BGM\":90, \"extra\":1, \"volume_SE\":10},\n\t\"unknown\": [1,{}],"
         " \"gem\": -7,\r\n \"coin\": 5 }",
         Canonical("5", "-7", "", "[]", R"({"volume_SE":10,"Volume_BGM":90})"), {}},
        {"empty object", "{}", Canonical(), {}},
        {"no setting", R"({"coin":1})", Canonical("1"), {}},
        {"setting null", R"({"setting":null})", Canonical("0", "0", "", "[]", "null"), {}},
        {"entry members missing or reordered", R"({"levelData_island":[{"level_spike":1,"isOpen":true,"islandIndex":1,"level_gate":1,"level_gateCount":1,"level_stageObejct":1},{}]})",
         Canonical("0", "0", "", island1.substr(0, island1.size() - 1) +
                                    R"(,{"islandIndex":0,"isOpen":false,"level_stageObejct":0,"level_gate":0,"level_gateCount":0,"level_spike":0}])"),
         {}},
        {"duplicate member: the last counts", R"({"coin":1,"coin":2})", Canonical("2"), {}},
        // Whole numbers written as floats are those integers.
        {"coin with a zero fraction", R"({"coin":1500000.0})", Canonical("1500000"), {}},
        {"coin with a zero fraction, beyond a double's exact integers", R"({"coin":12345678901234567.00})",
         Canonical("12345678901234567"), {}},
        {"negative gem with a zero fraction", R"({"gem":-3.000})", Canonical("0", "-3"), {}},
        {"coin written with an exponent", R"({"coin":1e3})", Canonical("1000"), {}},
        {"coin written with a fraction and an exponent", R"({"coin":1.5E6})", Canonical("1500000"), {}},
        {"level with a zero fraction", R"({"levelData_island":[{"islandIndex":1.0,"isOpen":true,"level_stageObejct":1,"level_gate":1.0,"level_gateCount":1,"level_spike":1}]})",
         Canonical("0", "0", "", island1), {}},
        {"coin with a zero fraction beyond 64 bits", R"({"coin":9223372036854775808.0})", Canonical("9223372036854775807"), {}},
        {"coin with an exponent beyond 64 bits", R"({"coin":-1e30})", Canonical("-9223372036854775808"), {}},
        // Wrong kinds keep the default, one line each.
        {"coin as text", R"({"coin":"5"})", Canonical(), {"coin"}},
        {"coin as fraction", R"({"coin":2.5})", Canonical(), {"coin"}},
        {"coin as a fraction close to a whole number", R"({"coin":7.0000000000000000001})", Canonical(), {"coin"}},
        {"coin null", R"({"coin":null})", Canonical(), {"coin"}},
        {"date as number", R"({"lastSaveDate":5})", Canonical(), {"lastSaveDate"}},
        {"list as object", R"({"levelData_island":{"islandIndex":1}})", Canonical(), {"levelData_island"}},
        {"entry not an object is skipped", R"({"levelData_island":[3,)" + island1.substr(1) + "}", Canonical("0", "0", "", island1),
         {"levelData_island[0]"}},
        {"boolean as number", R"({"levelData_island":[{"islandIndex":1,"isOpen":1,"level_stageObejct":1,"level_gate":1,"level_gateCount":1,"level_spike":1}]})",
         Canonical("0", "0", "", R"([{"islandIndex":1,"isOpen":false,"level_stageObejct":1,"level_gate":1,"level_gateCount":1,"level_spike":1}])"),
         {"levelData_island[0].isOpen"}},
        {"setting as array", R"({"setting":[50,50]})", Canonical(), {"setting"}},
        {"setting member as text", R"({"setting":{"volume_SE":"loud","Volume_BGM":20}})",
         Canonical("0", "0", "", "[]", R"({"volume_SE":50,"Volume_BGM":20})"), {"setting.volume_SE"}},
        {"two wrong members", R"({"coin":true,"gem":"x"})", Canonical(), {"coin", "gem"}},
        // Integers beyond the field saturate.
        {"gem above 32 bits", R"({"gem":1099511627776})", Canonical("0", "2147483647"), {}},
        {"gem below 32 bits", R"({"gem":-1099511627776})", Canonical("0", "-2147483648"), {}},
        {"coin one above 64 bits", R"({"coin":9223372036854775808})", Canonical("9223372036854775807"), {}},
        {"coin above unsigned 64 bits", R"({"coin":18446744073709551616})", Canonical("9223372036854775807"), {}},
        {"coin one below 64 bits", R"({"coin":-9223372036854775809})", Canonical("-9223372036854775808"), {}},
        {"coin of 300 digits", "{\"coin\":" + std::string(300, '9') + "}", Canonical("9223372036854775807"), {}},
        {"negative zero", R"({"coin":-0})", Canonical(), {}},
        {"negative zero with a fraction", R"({"coin":-0.0})", Canonical(), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Filled beforehand so that a call that leaves the list untouched fails: FromText must
        // empty it even when every member is of the right kind.
        Names wrongKind{"not set"};
        const auto data = SaveDataJson::FromText(c.text, nullptr, &wrongKind);
        ASSERT_TRUE(data.has_value());
        EXPECT_EQ(SaveDataJson::ToText(*data), c.canonical);
        EXPECT_EQ(wrongKind, c.wrongKind);
        // One error line for each named member, so clamped numbers, unknown members and duplicates
        // must log none.
        EXPECT_EQ(log.Count(LogLevel::Error), static_cast<int>(c.wrongKind.size()));
    }
}

TEST(SaveDataJson, UnreadableTextsGiveAReason) {
    // Some of these are valid JSON whose root is not an object. The text with a NUL is built with
    // its length, 11, because a plain C string would end at the NUL. 400 digits pass the largest
    // double, about 1.8e308, whereas 300 digits still read and clamp. The last case has kMaxDepth
    // arrays inside the record object, one level too many.
    const std::string cases[] = {
        "",
        "   ",
        "[]",
        "null",
        "123",
        "\"text\"",
        "{",
        kFirstRun.substr(0, kFirstRun.size() / 2),
        "{}x",
        "{\"lastSaveDate\":\"\xff\xfe\"}",  // invalid UTF-8
        std::string("{\"coin\":1\0}", 11),
        std::string(200000, '['),
        "{\"coin\":" + std::string(400, '9') + "}",  // beyond even a double: the parser refuses it
        "{\"a\":" + std::string(SaveDataJson::kMaxDepth, '[') + std::string(SaveDataJson::kMaxDepth, ']') + "}",
    };
    for (const auto& text : cases) {
        // Cut to 40 characters, since one of the texts is 200000 long.
        SCOPED_TRACE(text.substr(0, 40));
        std::string why;
        EXPECT_FALSE(SaveDataJson::FromText(text, &why).has_value());
        EXPECT_FALSE(why.empty());
    }
}

// The other side of the limit from the last unreadable case: kMaxDepth - 1 arrays plus the record
// object make exactly kMaxDepth levels.
TEST(SaveDataJson, DeepestAllowedNestingStillReads) {
    const int inner = SaveDataJson::kMaxDepth - 1;  // the record object is the first level
    const std::string text = "{\"a\":" + std::string(inner, '[') + std::string(inner, ']') + "}";
    EXPECT_TRUE(SaveDataJson::FromText(text).has_value());
}

TEST(SaveDataJson, DamagedTextsNeverCrash) {
    // The fixed seed gives the same damaged texts on every run, so a failure can be repeated.
    std::mt19937 rng(7);
    const std::string base = kFullRecord;
    // Single characters to draw from, not a pattern: "0-9" stands for 0, the minus sign and 9. The
    // last two bytes before the space are not valid UTF-8 by themselves.
    const char noise[] = "{}[]\",:0-9eE.tfn\\\xff\x80 ";
    LogCapture quiet;
    for (int i = 0; i < 3000; ++i) {
        std::string text = base;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const std::size_t pos = rng() % text.size();
            switch (rng() % 3) {
                // The - 1 leaves out the terminating NUL of the array.
                case 0: text[pos] = noise[rng() % (sizeof noise - 1)]; break;
                case 1: text.erase(pos, 1 + rng() % 8); break;
                default: text.insert(pos, 1, noise[rng() % (sizeof noise - 1)]); break;
            }
            // The next edit takes a position modulo the size, which must not be zero.
            if (text.empty()) text = "{";
        }
        // Every fifth text is also cut at a random point, possibly down to nothing.
        if (i % 5 == 0) text.resize(rng() % text.size());
        const auto data = SaveDataJson::FromText(text);
        // Whatever the reader accepts, the writer must be able to write. The outcome is not
        // compared; a crash or an escaping exception is what fails here.
        if (data) SaveDataJson::ToText(*data);
    }
}

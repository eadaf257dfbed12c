/*
 * Feeds small CSV texts to the serializer and checks the cells, records or CsvError that come
 * back. The tests go from the inside out: splitting text into cells, converting a cell by the type
 * of its target member, matching header cells to members, then outcomes for whole texts and for
 * sheets that list one record as name and value rows. Most cases sit in tables walked by a loop,
 * so a new rule usually needs just a new row. The last test checks no values and asks only that
 * random text ends in a result or a CsvError.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "masterdata/AssetRef.h"
#include "masterdata/CSVSerializer.h"
#include "masterdata/CsvField.h"
#include "masterdata/EnhanceMenuType.h"
#include "masterdata/Parameter_Ball.h"
#include "masterdata/Parameter_IslandOpen.h"
#include "masterdata/Parameter_Stage.h"

namespace {

using Rows = CSVSerializer::Rows;

// One field of every kind the reader converts.
struct Probe {
    int index = 0;
    std::int16_t small = 0;
    std::int64_t big = 0;
    float ratio = 0.0f;
    std::string label;
    bool flag = false;
    EnhanceMenuType kind = EnhanceMenuType::Generator;
    ImageRef icon;
    std::vector<int> list;
    std::vector<std::string> words;
    std::vector<float> ratios;
    // A non-empty cell for this member or for icons is expected to throw; both are here so that
    // the conversion table can cover element types that cannot be read from text.
    std::vector<EnhanceMenuType> kinds;
    std::vector<ImageRef> icons;

    // Ties each column name to the member it fills. A member left out of this tuple has no column,
    // so a new conversion case needs both the member and its entry here.
    static constexpr auto Fields() {
        using R = Probe;
        return std::tuple{Field("index", &R::index), Field("small", &R::small),   Field("big", &R::big),
                          Field("ratio", &R::ratio), Field("label", &R::label),   Field("flag", &R::flag),
                          Field("kind", &R::kind),   Field("icon", &R::icon),     Field("list", &R::list),
                          Field("words", &R::words), Field("ratios", &R::ratios), Field("kinds", &R::kinds),
                          Field("icons", &R::icons)};
    }
};

}  // namespace

// Checks the splitting step alone, before any header or type is involved, so the expected rows
// still include the header line and hold plain strings.
TEST(CSVSerializer, ParsesTheDialect) {
    struct Case {
        const char* what;
        std::string text;
        char separator;
        Rows rows;
    };
    // Two rows are easy to misread. In a\"b" the backslash stands outside quotes and is kept, then
    // the quote opens and closes around b, giving a\b. In "a\" followed by a line break and b, the
    // backslash turns the second quote into content, so the cell is still open, takes in the line
    // break and runs to the end of the text. An empty last cell is dropped after a bare separator
    // but kept when written as "".
    const Case cases[] = {
        {"CR LF rows, blank line skipped", "index,cost_base\r\n1,2.5\r\n\r\n2,3\r\n", ',',
         {{"index", "cost_base"}, {"1", "2.5"}, {"2", "3"}}},
        {"trailing separator drops the empty last cell", "a,b,\n1,2,\n", ',', {{"a", "b"}, {"1", "2"}}},
        {"empty cell between separators kept", "a,,b", ',', {{"a", "", "b"}}},
        {"quoted empty cell kept", "a,\"\"", ',', {{"a", ""}}},
        {"quoted separator", "\"x,y\"", ',', {{"x,y"}}},
        {"doubled quote", "\"a\"\"b\"", ',', {{"a\"b"}}},
        {"backslash quote", "\"a\\\"b\"", ',', {{"a\"b"}}},
        {"backslash n inside quotes", "\"a\\nb\"", ',', {{"a\nb"}}},
        {"other backslash kept inside quotes", "\"a\\tb\"", ',', {{"a\\tb"}}},
        {"backslash ordinary outside quotes", "a\\\"b\"", ',', {{"a\\b"}}},
        {"line breaks inside quotes", "\"a\r\nb\",c\nd", ',', {{"a\r\nb", "c"}, {"d"}}},
        {"closing quote skips the separator", "\"a\",b", ',', {{"a", "b"}}},
        {"quote opening mid-cell ends the cell at its close", "ab\"cd\"ef,g", ',', {{"abcd", "ef", "g"}}},
        {"unclosed quote runs to the end", "a,\"b\nc", ',', {{"a", "b\nc"}}},
        {"backslash before the closing quote makes it literal", "\"a\\\"\nb", ',', {{"a\"\nb"}}},
        {"carriage return alone ends a row", "a\rb", ',', {{"a"}, {"b"}}},
        {"nothing trimmed", " a , b ", ',', {{" a ", " b "}}},
        {"only line breaks", "\n\r\n\r", ',', {}},
        {"empty text", "", ',', {}},
        {"other separator", "a;b,c", ';', {{"a", "b,c"}}},
    };
    for (const Case& c : cases) {
        // EXPECT_EQ lets the loop go on after a mismatch, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CSVSerializer::ParseCSV(c.text, c.separator), c.rows);
    }
}

TEST(CSVSerializer, ConvertsCellsByFieldKind) {
    using Check = std::function<void(const Probe&)>;
    struct Case {
        const char* column;
        const char* cell;  // as written in the CSV text (quote it to hold commas)
        bool fails;
        // Null where fails is true. The loop branches on fails before it would call this, and
        // calling an empty std::function throws std::bad_function_call.
        Check check;
    };
    // Integer cells with a decimal point go through float and round half to even: 2.5 gives 2, 3.5
    // gives 4, -1.5 gives -2. Without a point they are read as whole numbers, which is why 1.5e1
    // gives 15 but 1e3 fails. Float cells accept grouping commas, yet not a leading one, and
    // underflow to zero while overflow fails. Enumeration cells take an exact, case-sensitive name
    // or a whole number, and the number is stored as it stands, so -2 is accepted.
    const Case cases[] = {
        {"index", "2", false, [](const Probe& p) { EXPECT_EQ(p.index, 2); }},
        {"index", "2.5", false, [](const Probe& p) { EXPECT_EQ(p.index, 2); }},
        {"index", "3.5", false, [](const Probe& p) { EXPECT_EQ(p.index, 4); }},
        {"index", "-1.5", false, [](const Probe& p) { EXPECT_EQ(p.index, -2); }},
        {"index", "2.6", false, [](const Probe& p) { EXPECT_EQ(p.index, 3); }},
        {"index", "1.5e1", false, [](const Probe& p) { EXPECT_EQ(p.index, 15); }},
        {"index", " +7 ", false, [](const Probe& p) { EXPECT_EQ(p.index, 7); }},
        {"index", "-2147483648", false, [](const Probe& p) { EXPECT_EQ(p.index, INT32_MIN); }},
        {"index", "2147483648", true, nullptr},
        {"index", "2147483647.0", true, nullptr},  // the float rounds up to 2^31
        {"index", "1e3", true, nullptr},
        {"index", "\"1,000\"", true, nullptr},
        {"index", "abc", true, nullptr},
        {"index", "0x10", true, nullptr},
        {"index", "- 1", true, nullptr},
        {"small", "-32768", false, [](const Probe& p) { EXPECT_EQ(p.small, -32768); }},
        {"small", "32768", true, nullptr},
        {"small", "32767.4", false, [](const Probe& p) { EXPECT_EQ(p.small, 32767); }},
        {"small", "40000.0", true, nullptr},
        {"big", "9223372036854775807", false, [](const Probe& p) { EXPECT_EQ(p.big, INT64_MAX); }},
        {"big", "-9223372036854775808", false, [](const Probe& p) { EXPECT_EQ(p.big, INT64_MIN); }},
        {"big", "9223372036854775808", true, nullptr},
        {"big", "1.0e18", false, [](const Probe& p) { EXPECT_EQ(p.big, 999999984306749440); }},  // via float
        {"ratio", "2.5", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 2.5f); }},
        {"ratio", " -1e-3 ", false, [](const Probe& p) { EXPECT_EQ(p.ratio, -0.001f); }},
        {"ratio", "\"1,000.5\"", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 1000.5f); }},
        {"ratio", ".5", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 0.5f); }},
        {"ratio", "5.", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 5.0f); }},
        {"ratio", "+3E2", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 300.0f); }},
        {"ratio", "1e-50", false, [](const Probe& p) { EXPECT_EQ(p.ratio, 0.0f); }},
        {"ratio", "1e39", true, nullptr},
        {"ratio", "NaN", true, nullptr},
        {"ratio", "Infinity", true, nullptr},
        {"ratio", "inf", true, nullptr},
        {"ratio", "1.2.3", true, nullptr},
        {"ratio", "e5", true, nullptr},
        {"ratio", "1e", true, nullptr},
        {"ratio", "+", true, nullptr},
        {"ratio", "\",5\"", true, nullptr},
        {"label", "  spaced, \"\"kept\"\" ", false, [](const Probe& p) { EXPECT_EQ(p.label, "  spaced"); }},
        {"label", "\" a,b \"", false, [](const Probe& p) { EXPECT_EQ(p.label, " a,b "); }},
        {"flag", "TRUE", false, [](const Probe& p) { EXPECT_TRUE(p.flag); }},
        {"flag", " tRuE\t", false, [](const Probe& p) { EXPECT_TRUE(p.flag); }},
        {"flag", "false", false, [](const Probe& p) { EXPECT_FALSE(p.flag); }},
        {"flag", "1", true, nullptr},
        {"flag", "yes", true, nullptr},
        {"kind", "Island", false, [](const Probe& p) { EXPECT_EQ(p.kind, EnhanceMenuType::Island); }},
        {"kind", "1", false, [](const Probe& p) { EXPECT_EQ(p.kind, EnhanceMenuType::Island); }},
        {"kind", " Island ", false, [](const Probe& p) { EXPECT_EQ(p.kind, EnhanceMenuType::Island); }},
        {"kind", "7", false, [](const Probe& p) { EXPECT_EQ(static_cast<int>(p.kind), 7); }},
        {"kind", "-2", false, [](const Probe& p) { EXPECT_EQ(static_cast<int>(p.kind), -2); }},
        {"kind", "island", true, nullptr},
        {"kind", "Isl and", true, nullptr},
        {"kind", "1.0", true, nullptr},
        {"icon", "picture.png", true, nullptr},
        {"list", "\"1,2, 3\"", false, [](const Probe& p) { EXPECT_EQ(p.list, (std::vector<int>{1, 2, 3})); }},
        {"list", "4", false, [](const Probe& p) { EXPECT_EQ(p.list, std::vector<int>{4}); }},
        {"list", "\"1,,2\"", true, nullptr},
        {"list", "1.5", true, nullptr},  // no decimal-point rule for elements
        {"words", "\"a,,b,\"", false,
         [](const Probe& p) { EXPECT_EQ(p.words, (std::vector<std::string>{"a", "", "b", ""})); }},
        {"ratios", "\"0.5,2\"", false, [](const Probe& p) { EXPECT_EQ(p.ratios, (std::vector<float>{0.5f, 2.0f})); }},
        {"kinds", "Island", true, nullptr},  // enumeration elements cannot be read
        {"icons", "a", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " <- " + c.cell);
        // The index cell of 9 comes first so that the row also shows a neighbouring column is
        // still read correctly. An unquoted comma in the cell under test starts a further cell
        // with no header above it, which is ignored; that is how the label case ends up as just
        // the text before its comma.
        const std::string text = std::string("index,") + c.column + "\n9," + c.cell + "\n";
        // Index cases need a text of their own. With the shared layout the header would read
        // index,index, and a repeated raw header throws, so good cells would fail and bad ones
        // would pass for the wrong reason.
        if (std::string(c.column) == "index") {
            const std::string own = std::string("index\n") + c.cell + "\n";
            if (c.fails) {
                EXPECT_THROW(CSVSerializer::Deserialize<Probe>(own), CsvError);
            } else {
                const auto rows = CSVSerializer::Deserialize<Probe>(own);
                // ASSERT rather than EXPECT, since rows[0] is read next and would be out of bounds
                // on an empty result. It leaves the whole test, so later table rows do not run.
                ASSERT_EQ(rows.size(), 1u);
                c.check(rows[0]);
            }
            continue;
        }
        if (c.fails) {
            EXPECT_THROW(CSVSerializer::Deserialize<Probe>(text), CsvError);
        } else {
            const auto rows = CSVSerializer::Deserialize<Probe>(text);
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(rows[0].index, 9);
            c.check(rows[0]);
        }
    }
}

// An empty cell is skipped, not converted: the icon column accepts one here although any text
// tried for it in the conversion table throws. The column named unknown matches no member and is
// ignored.
TEST(CSVSerializer, EmptyCellsAndMissingColumnsKeepInitialValues) {
    const auto rows = CSVSerializer::Deserialize<Probe>("index,ratio,icon,flag,unknown\n,,,\n5\n");
    // The line of bare separators counts as a record because it holds cells, though empty ones; a
    // blank line would have been dropped and left one row.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_EQ(rows[0].ratio, 0.0f);
    EXPECT_TRUE(rows[0].icon.Empty());
    EXPECT_EQ(rows[1].index, 5);  // a short row fills what it has
    EXPECT_FALSE(rows[1].flag);
}

// A header cell is known by its raw text and also by its normalised form, if that key is still
// free. For index,Index the second column finds index taken and adds nothing under it, so the
// value is 1. For Index,index the first column has already claimed index through normalising, and
// the raw text of the second collides with it, which throws.
TEST(CSVSerializer, MatchesHeadersRawOrNormalised) {
    struct Case {
        const char* text;
        bool fails;
        // The two expected values are read only for rows that parse; where fails is true they are
        // fillers. A cost_base of 0 beside a second column means that column was not matched and
        // the member kept its initial value.
        int index;
        float cost_base;
    };
    const Case cases[] = {
        {"Index,cost_base\n5,2\n", false, 5, 2.0f},
        {"INDEX\n3\n", false, 3, 0.0f},
        {"index,cost base\n1,2\n", false, 1, 0.0f},      // "costbase" is not "cost_base"
        {"index,Cost_Base\n1,2\n", false, 1, 0.0f},      // capitals and underscores match only exactly
        {"index,Index\n1,2\n", false, 1, 0.0f},          // the first column wins
        {"Index,index\n1,2\n", true, 0, 0.0f},           // raw text already a normalised key
        {"index,index\n1,2\n", true, 0, 0.0f},           // raw text repeated
        {"index,in-dex\n1,2\n", false, 1, 0.0f},         // normalised duplicate is simply not added
        {"ind\xC3\xA9x\n4\n", false, 0, 0.0f},           // non-ASCII dropped: "indx"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (c.fails) {
            EXPECT_THROW(CSVSerializer::Deserialize<Parameter_Stage>(std::string(c.text)), CsvError);
            continue;
        }
        const auto rows = CSVSerializer::Deserialize<Parameter_Stage>(std::string(c.text));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].index, c.index);
        EXPECT_EQ(rows[0].cost_base, c.cost_base);
    }
    // Normalising lowers the case and drops the underscore and the space but keeps digits. Since
    // the underscore goes, a normalised header can never equal a member name that contains one, so
    // such columns have to be spelled exactly.
    EXPECT_EQ(CSVSerializer::NormaliseKey("Cost_Base 2"), "costbase2");
}

TEST(CSVSerializer, WholeTextOutcomes) {
    // A header with no records below it is a valid, empty result. The two texts after it hold no
    // row at all, not even a header, and that is an error.
    EXPECT_TRUE(CSVSerializer::Deserialize<Parameter_Ball>("index,time_base\r\n").empty());
    EXPECT_THROW(CSVSerializer::Deserialize<Parameter_Ball>(""), CsvError);
    EXPECT_THROW(CSVSerializer::Deserialize<Parameter_Ball>("\r\n\n"), CsvError);
    // A header that names no field gives rows at their initial values.
    const auto junk = CSVSerializer::Deserialize<Parameter_Ball>("<html>\n<body>hello</body>\n</html>\n");
    // The first of the three lines is used up as the header, which leaves two records.
    ASSERT_EQ(junk.size(), 2u);
    EXPECT_EQ(junk[1].index, 0);
    // A failing cell anywhere fails the whole text.
    EXPECT_THROW(CSVSerializer::Deserialize<Parameter_Ball>("index\n1\n2\nx\n"), CsvError);
    // The parsed-rows form.
    const auto rows = CSVSerializer::Deserialize<Parameter_IslandOpen>(
        Rows{{"index", "type", "isActive", "islandName"}, {"2", "Island", "True", "Lagoon"}});
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].type, EnhanceMenuType::Island);
    EXPECT_TRUE(rows[0].isActive);
    EXPECT_EQ(rows[0].islandName, "Lagoon");
}

TEST(CSVSerializer, IdValueSheetsListOneRecordsFieldsAsRows) {
    // Has to exist before the call below, so that the line logged during the call is among those
    // it holds.
    engine::LogCapture logs;
    // The last two arguments are the zero-based name and value columns. Spaces after a name are
    // ignored, as cost_base shows, and a row with an empty name is passed over. A member that no
    // row names is logged and keeps its initial value instead of throwing; cost_unit is named, so
    // it is not reported even though it has no value cell.
    const auto stage = CSVSerializer::DeserializeIdValue<Parameter_Stage>(
        "name,value\nindex,5\ncost_base  ,2.5\n,ignored\ncost_unit\n", 0, 1);
    EXPECT_EQ(stage.index, 5);
    EXPECT_EQ(stage.cost_base, 2.5f);
    EXPECT_EQ(stage.cost_unit, 0);  // listed without a value cell
    ASSERT_EQ(logs.Lines().size(), 1u);
    EXPECT_EQ(logs.Lines()[0].text, "Miss rate_cost");

    EXPECT_THROW(CSVSerializer::DeserializeIdValue<Parameter_Stage>("h\nindex,1\nindex,2\n", 0, 1), CsvError);
    // The name column of 2 lies beyond the two cells of this sheet. The text is otherwise well
    // formed, so the column number alone causes the error.
    EXPECT_THROW(CSVSerializer::DeserializeIdValue<Parameter_Stage>("h,v\nindex,1\n", 2, 1), CsvError);
    EXPECT_THROW(CSVSerializer::DeserializeIdValue<Parameter_Stage>("h,v\nindex,x\n", 0, 1), CsvError);
}

TEST(CSVSerializer, NoTextCrashesIt) {
    // Random texts over the characters that steer the parser and the conversions, NUL and 0xFF among them
    // (the std::string literal keeps the NUL; a C string would end there).
    using namespace std::string_literals;
    // A hex escape takes in as many hex digits as follow it, so a character such as a or 0 added
    // straight after \xFF would become part of that escape. Put additions elsewhere or start a new
    // literal.
    const std::string alphabet = "\"\\,\r\nn.e-+0123456789 aIslndtrufTRUE\t\xC3\xA9\x00\xFF"s;
    ASSERT_NE(alphabet.find('\0'), std::string::npos);
    ASSERT_NE(alphabet.find('\xFF'), std::string::npos);
    // The fixed seed gives the same generator sequence on each run, so a failing text can be
    // produced again with the same standard library.
    std::mt19937 rng(12345);
    // Both bounds are inclusive, hence the minus one; without it the pick could land one past the
    // last character.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 60);
    // The wide header lets random cells reach the conversions, the empty one makes the random text
    // supply its own header, and the short one aims at the enumeration and image columns. With
    // 3000 rounds each is used 1000 times.
    const std::string headers[] = {"index,small,big,ratio,label,flag,kind,list,words,ratios\n", "", "kind,icon\n"};
    for (int i = 0; i < 3000; ++i) {
        std::string text = headers[i % 3];
        const int n = length(rng);
        for (int k = 0; k < n; ++k) text += alphabet[pick(rng)];
        // CsvError is the one accepted failure. Another exception type is not caught here and
        // makes the test fail.
        try {
            (void)CSVSerializer::Deserialize<Probe>(text);
        } catch (const CsvError&) {
        }
        // A separate try, so that a throw from the first call does not skip this one. The name
        // column cycles through 0, 1 and 2 in step with the header, which covers a name column
        // equal to the value column as well as one past it.
        try {
            (void)CSVSerializer::DeserializeIdValue<Probe>(text, i % 3, 1);
        } catch (const CsvError&) {
        }
    }
}

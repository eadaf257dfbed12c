#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>

#include "UiSceneFixture.h"
#include "engine/format/NumberFormat.h"
#include "engine/uikit/UiText.h"
#include "ui/hud/BuildHeader.h"
#include "ui/hud/UI_Header.h"

namespace {

class HeaderCounterTest : public UiSceneFixture {
protected:
    HeaderCounterTest() {
        Build([&](engine::SceneObject& root) { header = &BuildHeader(root); });
        Step(0.0f);
    }
    std::string Coin() const { return header->tmp_coin->text(); }
    std::string Gem() const { return header->tmp_gem->text(); }

    UI_Header* header = nullptr;
};

// "<number with one decimal><unit>" while counting.
struct Counting {
    double number = 0.0;
    std::string unit;
};
bool ParseCounting(const std::string& text, Counting& out) {
    static const std::regex pattern(R"(^(-?[0-9]+\.[0-9])([A-Za-z]*)$)");
    std::smatch m;
    if (!std::regex_match(text, m, pattern)) return false;
    out.number = std::stod(m[1].str());
    out.unit = m[2].str();
    return true;
}

struct CountCase {
    std::int64_t from;
    std::int64_t to;
    double fromNumber;  // the count runs between these two numbers
    double toNumber;
    const char* unitWhileCounting;  // the old amount's unit
    const char* end;
};

// The count runs in the numbers of the two tiers and keeps the old unit until it ends.
const CountCase kCounts[] = {
    {0, 1234, 0.0, 1.2, "", "1.2K"},
    {500, 1500, 500.0, 1.5, "", "1.5K"},
    {999900, 1000500, 999.9, 1.0, "K", "1M"},
    {12000, 12000, 12.0, 12.0, "K", "12K"},
    {999, 999, 999.0, 999.0, "", "999"},
    {1000, 999, 1.0, 999.0, "K", "999"},
    {0, -5000, 0.0, -5000.0, "", "-5000"},
    {1000000, 999999, 1.0, 1000.0, "M", "1000K"},
    {1000000000000000, 999999999999999999, 1.0, 1000.0, "q", "1000q"},
};

TEST_F(HeaderCounterTest, CountsInTheOldUnitAndEndsOnTheNewAmount) {
    for (const CountCase& c : kCounts) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        header->coin_now = c.from;
        header->tmp_coin->SetText("before");
        header->Set_Coin(c.to, 0.0f);
        EXPECT_EQ(header->coin_now, c.to);  // at the call, before the text moves
        EXPECT_EQ(Coin(), "before");

        for (int i = 0; i < 4; ++i) {  // 0.1 to 0.4 s
            Step(0.1f);
            Counting shown;
            ASSERT_TRUE(ParseCounting(Coin(), shown)) << Coin();
            EXPECT_EQ(shown.unit, c.unitWhileCounting);
            const double lo = std::min(c.fromNumber, c.toNumber), hi = std::max(c.fromNumber, c.toNumber);
            EXPECT_GE(shown.number, lo - 0.05);
            EXPECT_LE(shown.number, hi + 0.05);
        }
        Step(0.1f);  // 0.5 s: done
        EXPECT_EQ(Coin(), c.end);
        Step(0.1f);
        EXPECT_EQ(Coin(), c.end);
    }
}

TEST_F(HeaderCounterTest, AnUnchangedAmountStillCountsWithOneDecimal) {
    header->coin_now = 12000;
    header->Set_Coin(12000, 0.0f);
    Step(0.25f);
    EXPECT_EQ(Coin(), "12.0K");
    Step(0.25f);
    EXPECT_EQ(Coin(), "12K");
}

TEST_F(HeaderCounterTest, NothingIsWrittenDuringTheWait) {
    header->tmp_coin->SetText("300");
    header->coin_now = 300;
    header->Set_Coin(2500, 1.0f);
    Step(0.3f, 3);  // 0.9 s
    EXPECT_EQ(Coin(), "300");
    Step(0.1f);  // 1.0 s: the count starts on the old number
    EXPECT_EQ(Coin(), "300.0");
    Step(0.25f);  // counting from 300.0 down to 2.5, no unit yet
    Counting shown;
    ASSERT_TRUE(ParseCounting(Coin(), shown)) << Coin();
    EXPECT_EQ(shown.unit, "");
    EXPECT_LT(shown.number, 300.0);
    EXPECT_GT(shown.number, 2.5);
    Step(0.25f);  // 1.5 s
    EXPECT_EQ(Coin(), "2.5K");
}

TEST_F(HeaderCounterTest, ASecondChangeCountsFromTheFirstTargetNotFromTheScreen) {
    header->Set_Coin(1000, 0.0f);  // 0 -> 1.0K
    Step(0.1f);
    Counting first;
    ASSERT_TRUE(ParseCounting(Coin(), first)) << Coin();
    EXPECT_EQ(first.unit, "");
    EXPECT_LT(first.number, 1000.0);

    header->Set_Coin(2000, 0.0f);  // 1.0K -> 2.0K, made later, so it writes last
    EXPECT_EQ(header->coin_now, 2000);
    Step(0.1f);
    Counting second;
    ASSERT_TRUE(ParseCounting(Coin(), second)) << Coin();
    EXPECT_EQ(second.unit, "K");
    EXPECT_GT(second.number, 1.0);
    EXPECT_LT(second.number, 2.0);
    Step(0.3f);  // the first has ended ("1K") and the second writes over it
    EXPECT_EQ(Coin().back(), 'K');
    Step(0.1f);
    EXPECT_EQ(Coin(), "2K");
}

TEST_F(HeaderCounterTest, AnEarlierCountWithALongerWaitStillWritesItsOwnEnd) {
    // Running counts are never stopped: each writes the text on its updates and at its end.
    header->Set_Coin(5000, 1.0f);  // 0 -> 5K after 1 s
    header->Set_Coin(7000, 0.0f);  // 5K -> 7K at once
    Step(0.25f, 2);
    EXPECT_EQ(Coin(), "7K");
    Step(0.25f, 4);  // 1.5 s
    EXPECT_EQ(Coin(), "5K");
    EXPECT_EQ(header->coin_now, 7000);
}

TEST_F(HeaderCounterTest, GemsCountOnTheirOwnCounterWithTheSameUnits) {
    header->tmp_coin->SetText("coins");
    header->Set_Gem(1500, 0.0f);
    EXPECT_EQ(header->gem_now, 1500);
    Step(0.25f);
    Counting shown;
    ASSERT_TRUE(ParseCounting(Gem(), shown)) << Gem();
    EXPECT_EQ(shown.unit, "");
    Step(0.25f);
    EXPECT_EQ(Gem(), "1.5K");
    header->Set_Gem(-3, 0.0f);
    Step(0.25f, 2);
    EXPECT_EQ(Gem(), "-3");
    EXPECT_EQ(header->gem_now, -3);
    EXPECT_EQ(Coin(), "coins");
}

TEST_F(HeaderCounterTest, TheCountUsesTheCulturesDecimalSeparator) {
    struct Culture {
        Culture() { engine::NumberCulture::SetDecimalSeparator(','); }
        ~Culture() { engine::NumberCulture::SetDecimalSeparator('.'); }
    } comma;
    header->coin_now = 1500;
    header->Set_Coin(1500, 0.0f);
    Step(0.25f);
    EXPECT_EQ(Coin(), "1,5K");
    Step(0.25f);
    EXPECT_EQ(Coin(), "1,5K");
}

}  // namespace
